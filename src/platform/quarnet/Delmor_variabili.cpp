#include "platform/quarnet/Delmor_variabili.h"

#include "platform/vantor/Errori.h"

namespace quarnet {

TGEN_fsRangeRECORD_Pontar::TCella TGEN_fsRangeRECORD_Pontar::Cella(int i) const
{
    if (i < 0 || i >= NumCelle)
        throw vantor::ERangeError("cella " + std::to_string(i));
    const std::size_t o = static_cast<std::size_t>(i) * 12;
    return {Get<float>(o), Get<float>(o + 4), Get<int32_t>(o + 8)};
}

void TGEN_fsRangeRECORD_Pontar::SetCella(int i, const TCella& c)
{
    if (i < 0 || i >= NumCelle)
        throw vantor::ERangeError("cella " + std::to_string(i));
    const std::size_t o = static_cast<std::size_t>(i) * 12;
    Set<float>(o, c.Max);
    Set<float>(o + 4, c.Min);
    Set<int32_t>(o + 8, c.Num);
}

void Salva_Stream_OutPut(vantor::TFlusso& s, const TPontar_Output& out)
{
    out.Scrivi(s);
}

void Apri_Stream_OutPut(vantor::TFlusso& s, TPontar_Output& out)
{
    out.Leggi(s);
}

} // namespace quarnet
