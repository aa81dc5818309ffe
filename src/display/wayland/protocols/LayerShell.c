/*
 * Wraps the generated layer shell calls in plain C functions. OverlayLayerSurface creates and sets
 * up a surface and attaches kListener to it; Configure and Closed then find the caller's
 * LayerSurfaceEvents in the listener data and pass the event on with the caller's own data
 * pointer. The serial from configure goes back through AckLayerConfigure.
 */
#include "LayerShell.h"

#include "wlr-layer-shell-unstable-v1-client-protocol.h"

static void Configure(void* data, struct zwlr_layer_surface_v1* layer, uint32_t serial, uint32_t width,
                      uint32_t height) {
    (void)layer;
    const struct LayerSurfaceEvents* events = data;
    events->configure(events->data, serial, width, height);
}

static void Closed(void* data, struct zwlr_layer_surface_v1* layer) {
    (void)layer;
    const struct LayerSurfaceEvents* events = data;
    events->closed(events->data);
}

/* The handlers must stand in the order of the protocol's events. It is static because libwayland
   keeps the pointer rather than a copy. */
static const struct zwlr_layer_surface_v1_listener kListener = {Configure, Closed};

struct zwlr_layer_surface_v1* OverlayLayerSurface(struct zwlr_layer_shell_v1* shell, struct wl_surface* surface,
                                                  struct wl_output* output, const char* name_space,
                                                  const struct LayerSurfaceEvents* events) {
    struct zwlr_layer_surface_v1* layer =
        zwlr_layer_shell_v1_get_layer_surface(shell, surface, output, ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, name_space);
    /* No size is requested, which the protocol allows only with opposite edges anchored; the
       compositor then sends the size in configure. */
    zwlr_layer_surface_v1_set_anchor(layer, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                                                ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
    /* With -1 the surface also covers the space panels reserve; 0 would make it give way to them. */
    zwlr_layer_surface_v1_set_exclusive_zone(layer, -1);
    zwlr_layer_surface_v1_set_keyboard_interactivity(layer, ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_EXCLUSIVE);
    zwlr_layer_surface_v1_add_listener(layer, &kListener, (void*)events);
    return layer;
}

void AckLayerConfigure(struct zwlr_layer_surface_v1* layer, uint32_t serial) {
    zwlr_layer_surface_v1_ack_configure(layer, serial);
}

void DestroyLayerSurface(struct zwlr_layer_surface_v1* layer) { zwlr_layer_surface_v1_destroy(layer); }

/* For an older shell just the client's proxy is freed, as the compositor would not know the
   request. */
void DestroyLayerShell(struct zwlr_layer_shell_v1* shell) {
    /* The request to destroy it came with version 3. */
    if (zwlr_layer_shell_v1_get_version(shell) >= 3)
        zwlr_layer_shell_v1_destroy(shell);
    else
        wl_proxy_destroy((struct wl_proxy*)shell);
}
