/* The layer shell for C++: its generated header names an argument `namespace`, so only C sees
   it; these are the requests and events the scene uses. */
#pragma once

#include <stdint.h>
#include <wayland-client.h>

#ifdef __cplusplus
extern "C" {
#endif

struct zwlr_layer_shell_v1;
struct zwlr_layer_surface_v1;
extern const struct wl_interface zwlr_layer_shell_v1_interface;

/* The layer surface's events, each called with `data`. */
struct LayerSurfaceEvents {
    void (*configure)(void* data, uint32_t serial, uint32_t width, uint32_t height);
    void (*closed)(void* data);
    void* data;
};

/* A surface on the overlay layer of `output`, over all of it (anchored to every edge, moved by
   no panel) and taking the keyboard while it is shown; `events` stay until it is destroyed. */
struct zwlr_layer_surface_v1* OverlayLayerSurface(struct zwlr_layer_shell_v1* shell, struct wl_surface* surface,
                                                  struct wl_output* output, const char* name_space,
                                                  const struct LayerSurfaceEvents* events);
void AckLayerConfigure(struct zwlr_layer_surface_v1* layer, uint32_t serial);
void DestroyLayerSurface(struct zwlr_layer_surface_v1* layer);
void DestroyLayerShell(struct zwlr_layer_shell_v1* shell);

#ifdef __cplusplus
}
#endif
