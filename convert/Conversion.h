// One conversion: from the source name to the saved page.
// In: a host (the window or the command line), the control to load into and
// what makes the page of the loaded document (the exact page by default).
// Out: the page saved beside the source, unless the user cancelled.
// Throws Exception with the Czech load-failure message, and the system's
// reason beside it, when the source cannot be loaded; any later failure (save
// included) propagates unchanged. A load or save that the host stops ends the
// run like a cancel. The page never replaces the source itself. The host is
// back in its idle state before anything is thrown. The page's full blocks go
// to its file while it is made (TEarlyPage); a run that ends without a save
// leaves nothing of them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "convert/ConvertHost.h"
#include "convert/PageWriter.h"
#include "markup/HtmlList.h"
#include "richedit/RichEdit.h"

namespace quelvar {

inline constexpr std::string_view kStatusLoading = "Načítám...";
inline constexpr std::string_view kStatusConverting = "Převádím...";
inline constexpr std::string_view kStatusSaving = "Ukládám...";
inline constexpr std::size_t kPumpInterval = 100;

using TPageMaker = std::function<THtmlList(TRichEdit& edit, TConvertHost& host)>;

void Convert(TConvertHost& host, TRichEdit& edit, const TPageMaker& makePage = WritePage);

// The load-failure message for a source name as typed.
std::string LoadFailureMessage(std::string_view sourceName);
// Why a page is not written over a file that the run reads.
inline constexpr const char* kPageIsASource = "it is one of the files being converted";

}  // namespace quelvar
