// The gusset thickness of the steel joints that hold bracing members: at
// one node, and along the line of bracing members that leaves a node,
// which the designer input takes for a single-profile bracing member.
#include <algorithm>

#include "modules/udf/UDF_DefUnioni.h"
#include "modules/udf/UDF_unioni3dVar.h"

namespace udf {

namespace {

// Side 1 faces side 2, side 3 faces side 4.
constexpr int LatoOpposto[5] = {0, 2, 1, 4, 3};

} // namespace

float TUdf_Dati::CercaSpessoreFazzolettoAsta(int32_t NumAsta, int32_t NumNodo, int32_t Direzione) const
{
    if (Direzione > 4)
        vantor::LanciaRangeError(Direzione, 0, 4);
    const auto& n = Nodo(NumNodo);
    for (int i = 0; i < NumSlotNodo; ++i) {
        if (Direzione > 0 && i != Direzione && i != LatoOpposto[Direzione])
            continue;
        const auto& s = n.VetUnioni[i];
        if (s.Ind < 0)
            continue;
        const auto& u = Unione(s.Ind);
        if (DefUnione(u.EnumUnione).Famiglia != 1)
            continue;
        const auto& r = vantor::At(UnioniUdf, u.IndUnione).Dati;
        for (int k = 1; k <= 4; ++k)
            if (r.ControventoPresente(k) && (NumAsta == 0 || u.Ctv[k].Num == NumAsta))
                return static_cast<float>(r.Fazzoletto());
    }
    return 0;
}

float TUdf_Dati::CercaSpessoreFazzolettoNodiCollegati(int32_t NumAsta, int32_t NumNodo, int32_t Direzione,
                                                      std::vector<bool>& visti, int32_t& Contatore) const
{
    float r = 0;
    vantor::At(visti, NumNodo) = true;
    if (++Contatore >= 10)
        return 0;
    const auto& m = Asta(NumAsta);
    const int32_t a = m.Noi == NumNodo ? m.Nof : m.Noi;
    if (vantor::At(visti, a))
        return 0;
    TUdf_Dati_SelezElementi sel;
    CercAsteNodo(a, sel);
    const bool soloControventi = sel.Trv.Num == 0 && sel.Pil.Num == 0 && sel.Par.Num == 0;
    r = std::max(r, CercaSpessoreFazzolettoAsta(soloControventi ? 0 : NumAsta, a, Direzione));
    int k = 0;
    for (int i = 1; i <= sel.Ctv.Num && k == 0; ++i)
        if (sel.Ctv.Elem[i].Num == NumAsta)
            k = i;
    if (k == 0)
        return r;
    // The member as the principal of a scratch selection, level.
    TUdf_Dati_SelezElemento trv;
    trv.Aggiungi(sel.Ctv.Elem[k]);
    trv.Elem[1].Alzo = 0;
    std::array<uint8_t, 5> slot{};
    IdentificaControventi(1, trv, sel.Ctv, slot);
    std::vector<int32_t> seguiti;
    for (int s = 1; s <= 4; ++s)
        if (slot[static_cast<std::size_t>(s)] > 0 && sel.Ctv.Elem[slot[static_cast<std::size_t>(s)]].Num != NumAsta)
            seguiti.push_back(sel.Ctv.Elem[slot[static_cast<std::size_t>(s)]].Num);
    // The gap of a coupled bracing section fixes the gusset between its profiles.
    for (int32_t c : seguiti) {
        const auto& t = Tipo(Asta(c).Tip);
        if (t.NumSezComp > 0 && t.Dist > 0)
            r = t.Dist;
    }
    for (int32_t c : seguiti)
        r = std::max(r, CercaSpessoreFazzolettoNodiCollegati(c, a, Direzione, visti, Contatore));
    return r;
}

} // namespace udf
