// The front end's pictures (frontend/FrontEndPictures.h gives their names and cells): the option
// pages' two button sheets, the marks, the toggles, the tile icons, the controls page's buttons,
// the piece-weights picture and buttons, the options and main-menu backgrounds and the profile
// icon's two frames.
#pragma once

#include <string>

// Writes every front-end picture into gameFolder/gfx (which must exist). 1 on success.
int WriteFrontEndArt(const std::string& gameFolder);
