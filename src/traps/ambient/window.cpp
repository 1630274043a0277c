// A window to the sky with clouds drifting past behind its frame.
#include <cmath>

#include "traps/ambient/ambient.h"

namespace cm {

std::vector<obj_window1::Piece> obj_window1::clouds(int step) {
  // Two pieces repeat every two widths; the outer ones show only on the side
  // the row has moved to, so the row never reaches past the frame.
  const double period = 2 * kCloudW;
  const double c = kCloudW - std::fmod(kDrift * step, period);
  std::vector<Piece> out;
  if (c > 0) out.push_back({0, c});
  out.push_back({1, c + kCloudW});
  out.push_back({0, c + 2 * kCloudW});
  if (c < 0) out.push_back({1, c + 3 * kCloudW});
  return out;
}

void obj_window1::on_create() {
  AmbientEntity::on_create();
  set_art("spr_window1");
  depth = ambient::kBehindTerrain;
  sky_ = world().art("spr_window_sky");
  cloud_ = world().art("spr_window_cloud");
  var_step = world().random.integer(0, 100);  // windows of one level drift out of step
}

void obj_window1::on_step() {
  if (!g().pause) ++var_step;
}

void obj_window1::on_draw(rt::Painter& p) {
  const rt::ArtDraw plain;
  if (sky_) p.draw_art(sky_, 0, x() + kSkyX, y() + kSkyY, plain);
  if (cloud_)
    for (const Piece& c : clouds(var_step)) p.draw_art(cloud_, c.frame, x() + c.x, y() + kCloudY, plain);
  draw_self(p);
}

}  // namespace cm
