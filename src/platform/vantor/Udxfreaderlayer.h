#pragma once
// The layer collection of a drawing as the drawings address it: items from 1,
// a 16-bit colour and a line weight in hundredths of a millimetre.
#include <cstdint>
#include <string>

#include "platform/vantor/DxfModello.h"

namespace vantor {

class TLayerItem {
public:
    explicit TLayerItem(DxfLayer& l) : l_(l) {}
    const std::string& Nome() const { return l_.nome; }
    int16_t getColor() const { return static_cast<int16_t>(l_.colore); }
    void setColor(int16_t colore) { l_.colore = colore < 1 || colore > 255 ? 7 : colore; }
    int GetLineWeight() const { return l_.spessore; }
    void SetLineWeight(int centesimi) { l_.spessore = centesimi; }
    const std::string& TipoLinea() const { return l_.tipoLinea; }

private:
    DxfLayer& l_;
};

class TLayerCollection {
public:
    explicit TLayerCollection(DxfDisegno& d) : d_(d) {}
    int Count() const { return static_cast<int>(d_.layer.size()); }
    // ERangeError outside 1..Count.
    TLayerItem GetItem(int indice);
    // 0 when no layer has that name.
    int IndiceDi(const std::string& nome) const;

private:
    DxfDisegno& d_;
};

} // namespace vantor
