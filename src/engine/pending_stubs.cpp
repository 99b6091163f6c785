// Temporary definitions of functions whose owners have not built them yet. Each goes when its
// owner implements it; nothing may remain here when the work lands.

namespace hv {


}  // namespace hv
