/*
 * Describes the record's three fields, the private one too, under their member names.
 */
#include "demos/saved_data/my_class.h"

void MyClass::Describe(engine::TypeBuilder<MyClass>& type) {
  type.Field("test", &MyClass::test).Field("boolTest", &MyClass::boolTest).Field("_boolTest", &MyClass::_boolTest);
}
