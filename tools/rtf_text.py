"""Text as RTF writes it in a Windows-1250 document: syntax characters
escaped, other letters as \\'hh bytes."""


def rtf_text(text):
    out = []
    for ch in text:
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ord(ch) < 128:
            out.append(ch)
        else:
            out.append("\\'%02x" % ch.encode("cp1250")[0])
    return "".join(out)
