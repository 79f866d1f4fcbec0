// Per-logical-thread value storage and the current-context pointer the runtime switches.
// Layer: platform/base; no Qt here.
#include "platform/base/thread_context.h"

#include <algorithm>
#include <vector>

namespace ui {

ThreadContext::~ThreadContext() {
  // Newest first, so a value created from another (a table from its record buffer) goes first.
  std::vector<Slot*> slots;
  for (auto& [key, slot] : values_)
    slots.push_back(&slot);
  std::sort(slots.begin(), slots.end(), [](const Slot* a, const Slot* b) { return a->order > b->order; });
  for (Slot* slot : slots)
    slot->value.reset();
}

void* ThreadContext::value(const void* key, const std::function<std::shared_ptr<void>()>& make) {
  auto found = values_.find(key);
  if (found != values_.end()) return found->second.value.get();
  std::shared_ptr<void> made = make();
  void* raw = made.get();
  values_.emplace(key, Slot{std::move(made), created_++});
  return raw;
}

ThreadContext& mainContext() {
  static ThreadContext context(1);
  return context;
}

namespace {
ThreadContext* current = nullptr;
}  // namespace

ThreadContext& currentContext() {
  return current ? *current : mainContext();
}

void setCurrentContext(ThreadContext* context) {
  current = context;
}

}  // namespace ui
