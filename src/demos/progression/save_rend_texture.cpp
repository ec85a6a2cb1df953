/*
 * Registers the camera, the render texture and the save operation by name; the header only
 * declares the two engine classes, so their definitions are included here.
 */
#include "demos/progression/save_rend_texture.h"

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"

void SaveRendTexture::Describe(engine::TypeBuilder<SaveRendTexture>& type) {
  type.Field("renderTex", &SaveRendTexture::renderTex)
      .Field("shopCamera", &SaveRendTexture::shopCamera)
      .Operation("SaveRenderToTex2D", &SaveRendTexture::SaveRenderToTex2D);
}
