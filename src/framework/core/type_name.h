#pragma once

#include <string>
#include <typeinfo>

namespace vorl {

std::string FullTypeName(const std::type_info& type);
/// The name of a type as the source spells it, without its namespaces.
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace vorl
