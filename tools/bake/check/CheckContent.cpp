#include "bake/check/CheckContent.h"

#include "bake/check/Checks.h"

namespace Lumenfall {

void CheckContent(const Content& content, Problems& problems) {
  const ContentIndex index(content, problems);
  CheckTemplates(index);
  // A table that could not be read would leave every row that names it looking wrong.
  if (!content.tables.complete) return;
  CheckReferences(index);
  CheckNames(index);
  CheckNumbering(index);
  CheckRules(index);
}

}  // namespace Lumenfall
