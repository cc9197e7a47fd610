// What a conversion needs from the program that drives it: the window or the
// command line. The run calls these at fixed moments: the state changes at its
// start and end (also on failure), the source name once, a status text and a
// pump for each phase, the progress range once and a position and a pump with
// a cancel check every 100 characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "markup/HtmlList.h"
#include "richedit/RichEdit.h"

namespace quelvar {

class TConvertHost {
 public:
  virtual ~TConvertHost() = default;

  virtual void EnterConvertingState() {}
  virtual void ReturnToIdleState() {}
  // The source file name exactly as the user gave it.
  virtual std::string SourceName() = 0;
  virtual void ShowStatus(std::string_view /*text*/) {}
  virtual void SetProgressMax(std::size_t /*max*/) {}
  virtual void SetProgressPosition(std::size_t /*position*/) {}
  // Lets the user act: repaint, press cancel, open the about box.
  virtual void ProcessMessages() {}
  virtual bool Canceled() = 0;

  // Where the document comes from and where the page goes; by default the
  // named file and the ".htm" file beside it.
  virtual void LoadSource(TRichEdit& edit, const std::string& sourceName);
  virtual void SavePage(const THtmlList& html, const std::string& sourceName);
};

}  // namespace quelvar
