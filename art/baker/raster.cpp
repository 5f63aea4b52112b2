/*
 * Renders an SVG document onto a cairo surface through librsvg and encodes the pixels as PNG or
 * JPEG in memory. `of_svg` gives back a raster whose drawing is finished and flushed, and the two
 * encoders just read from it. Errors from librsvg and from cairo's PNG writer become exceptions.
 */
#include "baker/raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>  // Needs <cstdio> before it.

namespace quorin::art {
namespace {

constexpr int jpeg_quality = 92;

void throw_if(GError* error) {
  if (!error) return;
  // The message belongs to the error, so it is copied before the error is freed.
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

cairo_status_t append(void* bytes, const unsigned char* data, unsigned length) {
  static_cast<std::string*>(bytes)->append(data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Raster::Raster(Size size)
    : size_(size),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height),
               cairo_surface_destroy) {}

Raster Raster::of_svg(std::string_view document, Size size, const std::string& folder) {
  using Object = std::unique_ptr<void, decltype(&g_object_unref)>;
  // The stream reads the document in place without copying it, so the text has to stay alive until
  // rendering is over.
  GInputStream* stream = g_memory_input_stream_new_from_data(document.data(), std::ssize(document), nullptr);
  // The file need not exist. It gives relative links a folder to start from, as the contact sheets
  // need; without a base, such links are not loaded.
  GFile* base = folder.empty() ? nullptr : g_file_new_for_path((folder + "/document.svg").c_str());
  GError* error = nullptr;
  RsvgHandle* svg =
      rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error);
  // Takes ownership before the error check, so a throw releases everything too. Entries may be
  // null, for which unique_ptr skips the deleter.
  const Object owned[] = {{stream, g_object_unref}, {base, g_object_unref}, {svg, g_object_unref}};
  throw_if(error);

  Raster raster(size);
  cairo_t* canvas = cairo_create(raster.surface_.get());
  const RsvgRectangle all{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
  rsvg_handle_render_document(svg, canvas, &all, &error);
  // Destroyed before the check, since a throw would otherwise leak the canvas.
  cairo_destroy(canvas);
  throw_if(error);
  cairo_surface_flush(raster.surface_.get());
  return raster;
}

std::string Raster::png() const {
  std::string bytes;
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface_.get(), append, &bytes);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  return bytes;
}

std::string Raster::jpeg() const {
  jpeg_compress_struct jpeg;
  jpeg_error_mgr errors;
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* data = nullptr;
  unsigned long length = 0;
  // Given a null pointer, the library allocates the buffer with malloc and enlarges it as needed.
  // Destroying the compressor does not release it, hence the `free` at the end.
  jpeg_mem_dest(&jpeg, &data, &length);

  jpeg.image_width = size_.width;
  jpeg.image_height = size_.height;
  jpeg.input_components = 4;
  // Cairo stores a pixel as one 32-bit word in native byte order, so its bytes run blue, green,
  // red, alpha on little-endian machines. Alpha is skipped, and as the colours are premultiplied,
  // transparent areas come out as if laid over black.
  jpeg.in_color_space = G_BYTE_ORDER == G_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
  // Derives its settings from the input colour space, so it follows that assignment, and it would
  // undo a quality set earlier.
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, jpeg_quality, TRUE);
  // Halved colour resolution would smear the edges of flat shapes.
  jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;

  jpeg_start_compress(&jpeg, TRUE);
  // Rows may be padded, so the step comes from cairo and not from the width.
  const int stride = cairo_image_surface_get_stride(surface_.get());
  for (JSAMPROW row = cairo_image_surface_get_data(surface_.get()); jpeg.next_scanline < jpeg.image_height;
       row += stride) {
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);

  // The length is final only once compression has finished.
  std::string bytes(data, data + length);
  std::free(data);
  return bytes;
}

}  // namespace quorin::art
