/*
 * Lays out the joining of several arrays along one dimension. For each source, Concatenator stores
 * a pair of Indexers: one walks the source itself, the other the block that source fills in the
 * result. Both visit elements in the same storage order, so stepping them together pairs each
 * source element with its target.
 */
#include <algorithm>
#include <kerv/core/Concatenator.hpp>
#include <kerv/core/Exceptions.hpp>

namespace kerv::core {

Indexer::Indexer(ArraySize const& whole, ArraySize const& block, std::size_t dimension, unsigned long offset) {
  // Counting dimension + 1 ensures that strides[dimension] exists even when both sizes have fewer
  // dimensions.
  std::size_t const dimensions = std::max({whole.size(), block.size(), dimension + 1});
  auto layout = std::make_shared<Layout>();
  unsigned long stride = 1;
  for (std::size_t d = 0; d < dimensions; ++d) {
    layout->extents.push_back(block(d));
    layout->strides.push_back(stride);
    stride *= whole(d);
  }
  // With whole 2x7, block 2x4, dimension 1 and offset 3, the strides are 1 and 2, so the block
  // starts at 6.
  layout->start = offset * layout->strides[dimension];
  layout->count = block.numElements();
  layout_ = std::move(layout);
}

Indexer::iterator::iterator(std::shared_ptr<Layout const> layout, unsigned long step)
    : layout_(std::move(layout)), step_(step) {
  if (!layout_) return;
  index_.assign(layout_->extents.size(), 0);
  position_ = layout_->start;
}

void Indexer::iterator::increment() noexcept {
  ++step_;
  // Count the block's index up in storage order, first dimension fastest.
  for (std::size_t d = 0; d < index_.size(); ++d) {
    unsigned long const stride = layout_->strides[d];
    if (++index_[d] < layout_->extents[d]) {
      position_ += stride;
      return;
    }
    // index_[d] has just reached the extent, but position_ moved only index_[d] - 1 times in this
    // dimension. After the last element every index wraps and position_ is back at the start, so
    // only step_ marks the end.
    position_ -= (index_[d] - 1) * stride;
    index_[d] = 0;
  }
}

Concatenator::Concatenator(std::size_t dimension, std::vector<ArraySize> const& sizes) {
  if (sizes.empty()) return;
  std::size_t dimensions = dimension + 1;
  for (ArraySize const& size : sizes) dimensions = std::max(dimensions, size.size());

  boost::container::small_vector<unsigned long, 4> extents;
  for (std::size_t d = 0; d < dimensions; ++d) extents.push_back(d == dimension ? 0 : sizes.front()(d));
  for (ArraySize const& size : sizes) {
    for (std::size_t d = 0; d < dimensions; ++d)
      if (d != dimension && size(d) != extents[d]) throw ConcatenationMismatch(dimension);
    // Only the joined dimension adds up; the others must match the first source.
    if (__builtin_add_overflow(extents[dimension], size(dimension), &extents[dimension])) throw ArraySizeTooLarge();
  }
  size_ = ArraySize(extents.data(), extents.size());

  unsigned long offset = 0;
  for (unsigned long src = 0; src < sizes.size(); ++src) {
    ArraySize const& source = sizes[src];
    entries_.push_back(Entry(src, Indexer(source, source, dimension, 0), Indexer(size_, source, dimension, offset)));
    offset += source(dimension);
  }
}

}  // namespace kerv::core
