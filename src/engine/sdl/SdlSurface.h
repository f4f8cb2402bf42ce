/*
 * Helpers for the SDL code: owners that free what SDL made, a check that turns a null result into
 * an exception with SDL's message, and a copy of a surface into RGBA bytes.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/draw/Fonts.h"

namespace Lumenfall {

// The function to call is part of the deleter's type, so it need not be given when an owner is
// made.
template <class T, void (*Free)(T*)>
using SdlOwner = std::unique_ptr<T, std::integral_constant<void (*)(T*), Free>>;
using SurfaceOwner = SdlOwner<SDL_Surface, SDL_FreeSurface>;

template <class T>
T* OrThrow(T* made, const std::string& what) {
  if (!made) throw std::runtime_error(what + ": " + SDL_GetError());
  return made;
}

inline Bitmap ToBitmap(SDL_Surface& surface) {
  // SDL_ConvertPixels is told only a format, not a palette's colours, so paletted surfaces are
  // converted beforehand.
  const SurfaceOwner converted(surface.format->palette ? SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0)
                                                       : nullptr);
  const SDL_Surface& source = converted ? *converted : surface;
  Bitmap bitmap{source.w, source.h, std::vector<uint8_t>(size_t{4} * source.w * source.h)};
  SDL_ConvertPixels(source.w, source.h, source.format->format, source.pixels, source.pitch, SDL_PIXELFORMAT_RGBA32,
                    bitmap.pixels.data(), source.w * 4);
  return bitmap;
}

}  // namespace Lumenfall
