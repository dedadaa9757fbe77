/*
 * Finds the bays between supports, takes the largest displacement of each member and turns the two
 * into a limit and a safety factor. Both checks follow the same path: LuciTraAppoggi and
 * IndiciLuciTraAppoggi give a member its bay, Massima its displacement, and EsitoDeformabilita
 * fills the result row. Each check writes one row per member and a flag in Presenti, slot 0 for
 * the casting phase and slots 1 to 3 for the service families.
 */
#include "modules/pendrel/Pdl_Deformabilita.h"

#include <algorithm>
#include <cmath>

namespace pendrel {

namespace {

bool ChiudeCampata(Tpdl_VincE v, bool conPuntelli)
{
    return v == Tpdl_VincE::VE_Cerniera || v == Tpdl_VincE::VE_Incastro || v == Tpdl_VincE::VE_SoloVerticale ||
           (conPuntelli && v == Tpdl_VincE::VE_Puntello);
}

// The largest |displacement| (cm to mm) of the nine sections; ties keep the
// earlier section.
void Massima(const TPuntiDef& f, float& Frd, int32_t& sez)
{
    Frd = 0;
    sez = 1;
    for (std::size_t p = 0; p < f.size(); ++p)
        if (std::abs(10 * f[p]) > Frd) {
            Frd = std::abs(10 * f[p]);
            sez = static_cast<int32_t>(p) + 1;
        }
}

// Turns a ratio such as 500 into the factor 1/500, so a 5000 mm bay may deflect 10 mm. Zero and
// negative ratios take 0.01, which also avoids the division by zero.
float Fattore(float rapporto) { return rapporto > 0 ? 1.0f / rapporto : 0.01f; }

// A prop counts as a free end because the service check measures its bays without props.
bool Libero(Tpdl_VincE v) { return v == Tpdl_VincE::VE_Libero || v == Tpdl_VincE::VE_Puntello; }

} // namespace

// The last member closes its bay even when its end is free, so a final cantilever gets a bay of
// its own. Members of 2000, 3000 and 1000 ending on a prop, a hinge and a free end give 2000,
// 3000, 1000 with props and 5000, 1000 without.
std::vector<float> LuciTraAppoggi(const Tpdl_DatiInput_ProgTCont& in, bool conPuntelli)
{
    std::vector<float> l;
    float somma = 0;
    for (std::size_t j = 0; j < in.Aste.size(); ++j) {
        somma += in.Aste[j].L;
        if (ChiudeCampata(in.Aste[j].VincFin, conPuntelli) || j + 1 == in.Aste.size()) {
            l.push_back(somma);
            somma = 0;
        }
    }
    return l;
}

// The closing condition must stay the same as in LuciTraAppoggi, since the checks use these
// numbers less one as indexes into its result. The example there gives 1, 1, 2 without props.
std::vector<int> IndiciLuciTraAppoggi(const Tpdl_DatiInput_ProgTCont& in, bool conPuntelli)
{
    std::vector<int> v;
    int n = 1;
    for (std::size_t j = 0; j < in.Aste.size(); ++j) {
        v.push_back(n);
        if (ChiudeCampata(in.Aste[j].VincFin, conPuntelli) || j + 1 == in.Aste.size())
            ++n;
    }
    return v;
}

void EsitoDeformabilita(quarnet::Tpdl_RisVer_Deform_TravCont& r, float Frd, float FrC)
{
    r.FrecciaAmm = FrC;
    r.Freccia = Frd;
    // A deflection or limit that is no finite number fails (std::min gave
    // it the cap of 100, a pass).
    if (!std::isfinite(Frd) || !std::isfinite(FrC))
        r.CoefSic = 0;
    else
        r.CoefSic = Frd == 0 ? 100.0f : std::min(100.0f, std::abs(FrC / Frd));
}

void VerificaDeformabilitaFaseGetto(const Tpdl_DatiInput_ProgTCont& in, quarnet::Tpdl_Dati_Output_ProgTCont& out)
{
    const bool esegui = in.DatiGen.VerDeformFase1() != 0;
    out.Presenti[0] = esegui ? 1 : 0;
    // The rows are filled before the early return, so a check that is switched off still leaves
    // one row per member.
    out.DefFase1.assign(in.Aste.size(), {0, 0, 0, 0, 100.0f});
    if (!esegui)
        return;
    const auto luci = LuciTraAppoggi(in, true);
    const auto indici = IndiciLuciTraAppoggi(in, true);
    const float c = Fattore(in.DatiGen.RapportoFrecciaFase1());
    for (std::size_t i = 0; i < in.Aste.size(); ++i) {
        auto& r = out.DefFase1[i];
        float Frd = 0;
        Massima(in.Aste[i].DefFase0, Frd, r.Sezione);
        const float L = luci[static_cast<std::size_t>(indici[i] - 1)];
        EsitoDeformabilita(r, Frd, c * L);
        r.Luce = L;
    }
}

void VerificaDeformabilitaEsercizio(const Tpdl_DatiInput_ProgTCont& in, quarnet::Tpdl_Dati_Output_ProgTCont& out)
{
    const auto& g = in.DatiGen;
    const auto luci = LuciTraAppoggi(in, false);
    const auto indici = IndiciLuciTraAppoggi(in, false);
    struct Famiglia {
        bool esegui;
        TPuntiDef TDatiAstaVerifica::*def;
        float rapporto, rapportoSbalzo;
        std::vector<quarnet::Tpdl_RisVer_Deform_TravCont>* ris;
        std::size_t presente;
    };
    const Famiglia famiglie[3] = {
        {g.VerDeformRara() != 0, &TDatiAstaVerifica::DefRara, g.RapportoFrecciaRara(), g.RapportoFrecciaRaraSbalzo(),
         &out.DefCarat, 1},
        {g.VerDeformFrequente() != 0, &TDatiAstaVerifica::DefFrequente, g.RapportoFrecciaFrequente(),
         g.RapportoFrecciaFrequenteSbalzo(), &out.DefFreq, 2},
        {g.VerDeformQuasiPerm() != 0, &TDatiAstaVerifica::DefQuasiPerm, g.RapportoFrecciaQP(),
         g.RapportoFrecciaQPSbalzo(), &out.DefQPerm, 3}};
    const std::size_t n = in.Aste.size();
    for (const auto& f : famiglie) {
        out.Presenti[f.presente] = f.esegui ? 1 : 0;
        f.ris->assign(n, {0, 0, 0, 0, 100.0f});
        if (!f.esegui)
            continue;
        const float c = Fattore(f.rapporto), cs = Fattore(f.rapportoSbalzo);
        for (std::size_t i = 0; i < n; ++i) {
            auto& r = (*f.ris)[i];
            float Frd = 0;
            Massima(in.Aste[i].*f.def, Frd, r.Sezione);
            const float L = luci[static_cast<std::size_t>(indici[i] - 1)];
            // The cantilever ratio goes to the first member with a free start or the last with a
            // free end; a strip of one member is tested at both ends.
            const bool sbalzo = (i == 0 && Libero(in.Aste[i].VincIni)) || (i + 1 == n && Libero(in.Aste[i].VincFin));
            EsitoDeformabilita(r, Frd, (sbalzo ? cs : c) * L);
            r.Luce = L;
        }
    }
}

} // namespace pendrel
