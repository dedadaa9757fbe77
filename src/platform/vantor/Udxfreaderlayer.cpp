#include "platform/vantor/Udxfreaderlayer.h"

#include "platform/vantor/Errori.h"

namespace vantor {

TLayerItem TLayerCollection::GetItem(int indice)
{
    if (indice < 1 || indice > Count()) throw ERangeError("layer " + std::to_string(indice));
    return TLayerItem(d_.layer[static_cast<std::size_t>(indice - 1)]);
}

int TLayerCollection::IndiceDi(const std::string& nome) const
{
    auto l = d_.TrovaLayer(nome);
    return l ? static_cast<int>(l - d_.layer.data()) + 1 : 0;
}

} // namespace vantor
