/*
 * Registers "classes.view" and "classes.save". The save method resolves a task by its id, reads a
 * class form, asks classSaveInput for an update and applies that update to the task store.
 */
#include "bridge/method_table.h"
#include "core/app/app.h"
#include "core/classes/class_form.h"
#include "core/classes/classes_view.h"
#include "core/tasks/task_store.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;
using namespace morrowly::classes;

ClassForm readForm(const Arg& arg) {
  auto form = readClassForm(arg.value);
  // Prefixes the form's own error with the argument's location.
  if (!form.ok()) throw BadParams(arg.where() + ": " + form.error());
  return std::move(form.value());
}

}  // namespace

void addClassesMethods(MethodTable& t) {
  t.add("classes.view", [](Call& c) { return classesView(c.app.tasks().tasks(), c.here); });
  // Saved only when the store took the change: a blank title or a read-only task is not.
  t.add("classes.save", takes(in::taskId("task id"), in::custom<readForm>("class form", kind::object)),
        [](Call& c, const tasks::Task& task, const ClassForm& form) {
          auto& store = c.app.tasks();
          const auto input = classSaveInput(task, form, c.here);
          const auto before = store.revision();
          if (input) store.updateTask(std::string(task.id), *input);
          // The answer compares revisions, so a null input and a change the store refused both
          // report false.
          return json{{"saved", store.revision() != before}};
        });
}

}  // namespace morrowly::bridge
