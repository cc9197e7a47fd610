// One conversion: from the source name to the saved page.
// In: a host (the window or the command line) and the control to load into.
// Out: the page saved beside the source, unless the user cancelled.
// Throws Exception with the Czech load-failure message when the source cannot
// be loaded; any later failure (save included) propagates unchanged. The host
// is back in its idle state before anything is thrown.
#pragma once

#include <string>
#include <string_view>

#include "convert/ConvertHost.h"
#include "markup/HtmlList.h"
#include "richedit/RichEdit.h"

namespace quelvar {

inline constexpr std::string_view kStatusLoading = "Načítám...";
inline constexpr std::string_view kStatusConverting = "Převádím...";
inline constexpr std::string_view kStatusSaving = "Ukládám...";
inline constexpr std::size_t kPumpInterval = 100;

void Convert(TConvertHost& host, TRichEdit& edit);

// The load-failure message for a source name as typed.
std::string LoadFailureMessage(std::string_view sourceName);

}  // namespace quelvar
