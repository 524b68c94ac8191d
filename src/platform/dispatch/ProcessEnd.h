#pragma once

// Whether the process has begun to end, for the platform's sources; not for
// other headers.

namespace ruvo::dispatch::processEnd {

// True once exit() (main's return among its callers) has begun to run the
// process's exit handlers: it runs the marker's, registered as the library
// is loaded, before the destructors of the statics made before then (a
// host's globals, whose sources come first on a link line). Known without
// building anything that would run as the process ends, such as the URL
// session's threads. Any thread.
bool hasBegun();

} // namespace ruvo::dispatch::processEnd
