// Turns `place` lists, and the templates that they call, into a room's placements.
#pragma once

#include <vector>

#include "content/content.h"
#include "content/fields.h"

namespace rebote {

// A table whose keys are what "${key}" stands for. Its own values are read in the scope around it.
struct Scope {
  Field arguments;
  const Scope* outer = nullptr;
};

class RoomBuilder {
 public:
  RoomBuilder(const Content& content, const FieldsByName& templates)
      : content_(&content), templates_(&templates) {}

  // Places each entry of a list, with positions counted from `origin`.
  void place(const std::vector<Field>& entries, Point origin = {}, const Scope* scope = nullptr);

  Room room;

 private:
  void call_template(const Field& entry, Point origin, const Scope* scope);
  void place_instance(const Field& entry, Point origin, const Scope* scope);
  std::uint16_t add_caption(const Field& entry, const Scope* scope);

  const Content* content_;
  const FieldsByName* templates_;
  int depth_ = 0;
  int entries_read_ = 0;
};

}  // namespace rebote
