#pragma once
// The engine thread is the one that runs the frames; the host may call the entry points from
// any other thread. Such a call is handed to the engine thread and runs at the start of its
// next frame, so the game's state is only ever touched there.

#include <functional>

namespace jni_seam {

// The calling thread becomes the engine thread (the library's loader, then the frame driver).
void MarkEngineThread();
bool OnEngineThread();

// Runs `work` now on the engine thread, else hands it over to the engine thread's next frame.
// `work` must own everything it uses: the JNI references of a foreign call die with that call.
void RunOnEngineThread(std::function<void()> work);

}  // namespace jni_seam
