/*
 * Registers the ordinary product; its reward and price fields come from ProductBase.
 */
#include "meta/economy/Product.h"

namespace meta {

void Product::Describe(engine::Type<Product>& type) {
    type.Namespace("Main.Meta.Economic.Products");
    type.Extends<ProductBase>();
}

}  // namespace meta
