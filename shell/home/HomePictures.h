// The pictures of the home form, the About window and the picture map, drawn here: the
// background asv50, logo m1, title m2, company picture kvface, banner kvbanner_w, the
// service picture kvservice, the adjust button kvadjust, the bulletin dot kvdot, and the
// map's background, exit and bar pictures. A file of the same name in the working
// folder's jpg takes a picture's place.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace orlex::shell::home {

// `name` as above ("asv50", "m1" ...); `workdir` may be empty (drawn picture only).
QPixmap homePicture(const QString& name, QSize size, const QString& workdir = {});
// A picture file scaled to `size`, or the drawn `fallback` when the file cannot be read.
QPixmap pictureFile(const QString& path, QSize size, const QString& fallback);

}  // namespace orlex::shell::home
