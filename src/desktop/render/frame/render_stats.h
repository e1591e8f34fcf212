#pragma once
// What the GPU was asked to do for one frame of the scene: draw calls and the triangles they
// submitted (instances counted), for benchmarks and tests.

namespace ih::desktop {

struct RenderStats {
  int drawCalls = 0;
  long triangles = 0;

  void Add(long trianglesPerInstance, int instances = 1) {
    ++drawCalls;
    triangles += trianglesPerInstance * instances;
  }
};

}  // namespace ih::desktop
