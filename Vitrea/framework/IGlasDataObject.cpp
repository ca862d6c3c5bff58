#include "Vitrea/framework/IGlasDataObject.h"

IGlasDataObject::~IGlasDataObject() = default;
