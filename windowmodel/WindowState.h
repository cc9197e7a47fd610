// The main window's two settings of its controls: idle (as it opens) and
// converting (from the start of a conversion to its end). Each front end
// applies them to its own controls; the about and quit buttons, the progress
// bar and the texts are not part of either.
#pragma once

namespace quelvar {

// The system colours the file-name box takes, by their Windows numbers.
enum class TSystemColor { Window = 5, ButtonFace = 15 };

struct TWindowState {
  bool FileNameLabelEnabled;
  bool FileNameEditEnabled;
  TSystemColor FileNameEditColor;
  bool FileNameBtnEnabled;
  bool ConvertLabelVisible;
  bool ConvertBtnEnabled;
  bool CancelBtnEnabled;
};

inline constexpr TWindowState kIdleState{true, true, TSystemColor::Window, true, false,
                                         true, false};
inline constexpr TWindowState kConvertingState{false, false, TSystemColor::ButtonFace, false, true,
                                               false, true};

}  // namespace quelvar
