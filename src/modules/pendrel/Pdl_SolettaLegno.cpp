#include "modules/pendrel/Pdl_SolettaLegno.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "checkdata/sections/USolaiSezioni.h"
#include "modules/pendrel/Pdl_TaglioLamiera.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"

namespace pendrel {

namespace {

constexpr double GrandeSoletta = 1e18;

double AreaBarraSoletta(double phi) { return std::numbers::pi * (phi / 2) * (phi / 2); }

template <class F>
void PerSezioniSoletta(const Tpdl_DatiInput_ProgTCont& in, F&& f)
{
    for (std::size_t i = 0; i < in.NumAste; ++i)
        for (std::size_t j = 0; j < NumPuntiVerifica; ++j)
            f(i, j);
}

const Tpdl_ArrayCarSollSez& AzioniSoletta(const TDatiInput_PROVV_TCont& provv, std::size_t i, std::size_t j)
{
    return vantor::At(vantor::At(provv.Dati_P_TCont, i).Soll_Slu_FGetto_Mod, j);
}

} // namespace

std::string DatiMancantiSoletta(const TDatiLegnoCls& b)
{
    std::vector<std::string> m;
    if (!(b.SpessSoletta() > 0))
        m.push_back("spessore del getto");
    if (b.FerriNumMetro() < 1 || b.FerriDia() < 1)
        m.push_back("armatura del getto");
    if (b.DiamConnettori() < 1 || b.AltezzaConnettori() < 1)
        m.push_back("diametro e altezza dei pioli");
    if (!(b.PassoConnettori() > 0))
        m.push_back("passo dei connettori");
    if (!(b.KConnettori() > 0))
        m.push_back("rigidezza dei connettori");
    if (m.empty())
        return {};
    std::string t = "Getto collaborante sul solaio in legno: dati mancanti (";
    for (std::size_t k = 0; k < m.size(); ++k)
        t += (k > 0 ? ", " : "") + m[k];
    return t + ").";
}

void DefinisciContornoRettangolare(TSezioneSolaio& r, double W, double h)
{
    quarnet::TPoligonoSezione q;
    q.TipoPoligono = quarnet::PoligonoPieno;
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {0.0, h}, {W, h}, {W, 0.0}})
        q.Vertici.push_back({static_cast<float>(x), static_cast<float>(y)});
    r.Sez.Poligoni.push_back(std::move(q));
}

void AggiungiFerriSoletta(TSezioneSolaio& r, double W, double ferriAlMetro, double phi, double y)
{
    if (!(ferriAlMetro > 0) || !(phi > 0))
        return;
    const double Wmm = W * 10, f = 1000 / ferriAlMetro, l = ferriAlMetro * Wmm / 1000;
    const double A = AreaBarraSoletta(phi) * l;
    if (f > Wmm || std::abs(l - 1) <= 0.001) {
        r.Ferro(W / 2, y, phi, 2 * std::sqrt(A / std::numbers::pi), FerroSupDistribuito);
        return;
    }
    const int n = static_cast<int>(std::trunc(l)) + 1;
    const double eq = 2 * std::sqrt(A / n / std::numbers::pi);
    const double x0 = (Wmm - f * (n - 1)) / 20;
    for (int k = 0; k < n; ++k)
        r.Ferro(x0 + k * f / 10, y, phi, eq, FerroSupDistribuito);
}

TSezioneSolaio CostruisciSezioneSoletta(const TGRUFO_Solaio& s, const TPDL_DatiGen& dg, double ferriAlMetro,
                                        double phi, double spessore)
{
    TSezioneSolaio r;
    const double W = s.LarghezzaStriscia() / 10, h = spessore / 10;
    DefinisciContornoRettangolare(r, W, h);
    AggiungiFerriSoletta(r, W, ferriAlMetro, phi, (phi / 2 + dg.CopriferroSup()) / 10);
    return r;
}

void VerificaSezioneSoletta(const TMaterialiVerifica& m, const TGRUFO_Solaio& s, double ferriAlMetro,
                            TVoceRiepilogo& riep, quarnet::Tpdl_RisVer_Flex_ValRes_Camp& flex,
                            const Tpdl_ArrayCarSollSez& azioni, const TPDL_DatiGen& dg, double phi, double spessore)
{
    const double fac = FattoreSolettaSottile(s), fyd10 = m.fyd * 10, fcd10 = fac * m.fcd * 10;
    const auto sez = CostruisciSezioneSoletta(s, dg, ferriAlMetro, phi, spessore);
    quarnet::Tpdl_RisVer_Flex_ValRes_Camp kept;
    double best = GrandeSoletta;
    bool conMomento = false;
    for (const auto& a : azioni) {
        const double Np = -a[0], Mp = -a[2];
        const auto e = VerificaSezioneSLU(sez.Sez, Np, Mp, 0, m.EpsC2, m.EpsCu, fcd10, fyd10);
        riep.Aggiungi(std::min(100.0f, e.Sicurezza));
        if (std::abs(Mp) > 1) {
            conMomento = true;
            if (e.Sicurezza < best) {
                best = e.Sicurezza;
                kept.Nsd = a[0];
                kept.Msd = a[2];
                kept.Nrd = -e.NRd;
                kept.Mrd = std::copysign(std::abs(e.MRd), a[2]);
            }
        }
    }
    if (conMomento) {
        flex = kept;
        flex.CoefSic = static_cast<float>(std::min(100.0, best));
    } else {
        flex = {};
        flex.Mrd = 100;
        flex.CoefSic = 100;
    }
}

void VerificaSolettaLegnoCls(const Tpdl_DatiInput_ProgTCont& in, const TDatiInput_PROVV_TCont& provv,
                             quarnet::Tpdl_Dati_Output_ProgTCont& out, TVoceRiepilogo& riepQP,
                             TVoceRiepilogo& riepFreq, TVoceRiepilogo& riepResist)
{
    riepResist = {};
    riepQP.Applicabile = riepFreq.Applicabile = false;
    const std::size_t n = in.NumAste;
    out.ArmProgCamp.assign(n, quarnet::Tpdl_ArmProgCamp(NumPuntiVerifica, 0));
    out.Flessione.assign(n, std::vector<quarnet::Tpdl_RisVer_Flex_ValRes_Camp>(NumPuntiVerifica));
    const auto m = MaterialiVerifica(in);
    PerSezioniSoletta(in, [&](std::size_t i, std::size_t j) {
        auto& flex = out.Flessione[i][j];
        VerificaSezioneSoletta(m, in.Solaio, provv.LCA_FerriNumMetro, riepResist, flex, AzioniSoletta(provv, i, j),
                               in.DatiGen, provv.LCA_FerriDia, provv.LCA_Ss);
        if (flex.CoefSic < 1)
            out.Codici[EsitoResistenza] = 6;
    });
}

void VerificaTaglioSoletta(const Tpdl_DatiInput_ProgTCont& in, const TDatiInput_PROVV_TCont& provv,
                           quarnet::Tpdl_Dati_Output_ProgTCont& out, TVoceRiepilogo& riep)
{
    out.Codici[EsitoTaglio] = 0;
    riep = {};
    const std::size_t n = in.NumAste;
    out.Taglio.assign(n, std::vector<quarnet::Tpdl_RisVer_Taglio_Elem>(NumPuntiVerifica));
    const double phi = provv.LCA_FerriDia, c = in.DatiGen.CopriferroSup(), s = provv.LCA_Ss;
    const double dInf = s - (phi / 2 + c), dSup = phi / 2 + c;
    const double W = in.Solaio.LarghezzaStriscia();
    const double As = W / 1000 * provv.LCA_FerriNumMetro * AreaBarraSoletta(phi);
    const auto mv = MaterialiVerifica(in);
    TMaterialiTaglio m;
    m.fcd = mv.fcd;
    m.fck = mv.fck;
    m.Leggero = mv.Leggero;
    m.Eta1 = mv.Eta1;
    const bool ec = in.DatiGen.Normativa() == 3;
    PerSezioniSoletta(in, [&](std::size_t i, std::size_t j) {
        auto& t = out.Taglio[i][j];
        if (ec)
            VerificaTaglioSezioneEC(m, AzioniSoletta(provv, i, j), t, riep, As, As, dInf, dSup, s, W);
        else
            VerificaTaglioSezioneNTC(m, AzioniSoletta(provv, i, j), t, riep, As, As, dInf, dSup, s, W);
        if (t.CoefSic < 1)
            out.Codici[EsitoTaglio] = 7;
    });
}

void VerificaConnettoriSoletta(const Tpdl_DatiInput_ProgTCont& in, const TDatiInput_PROVV_TCont& provv,
                               quarnet::Tpdl_Dati_Output_ProgTCont& out)
{
    const auto& b = in.Solaio.DatiLegnoCls;
    const std::size_t n = in.NumAste;
    out.Pioli.assign(n, std::vector<quarnet::Tpdl_RisVer_Fessuraz_Elem>(NumPuntiVerifica));
    const auto m = MaterialiVerifica(in);
    PerSezioniSoletta(in, [&](std::size_t i, std::size_t j) {
        double F = 0;
        for (const auto& a : AzioniSoletta(provv, i, j))
            F = std::max(F, std::abs(static_cast<double>(a[3])));
        const auto r = checkdata::ResistenzaPiolo(b.DiamConnettori(), b.AltezzaConnettori(), m.fck, m.Ecm,
                                                  b.ResistenzaMaxConnettori(), F);
        auto& e = out.Pioli[i][j];
        e.Valore = static_cast<float>(F);
        e.Limite = static_cast<float>(r.PCls);
        e.Calcolato = static_cast<float>(r.PRd);
        e.CoefSic = static_cast<float>(std::min(1000.0, r.Fs));
        if (e.CoefSic < 1)
            out.Codici[EsitoTaglio] = 13;
    });
}

void VerificaSolaioTipo11(const Tpdl_DatiInput_ProgTCont& in, TDatiInput_PROVV_TCont& provv,
                          TRiepilogoVerifiche& riep, quarnet::Tpdl_Dati_Output_ProgTCont& out)
{
    const auto& b = in.Solaio.DatiLegnoCls;
    // Without its data the topping is not checked, rather than failed on
    // bars or studs it does not have.
    if (const auto m = DatiMancantiSoletta(b); !m.empty())
        throw vantor::EMovra(m);
    provv.LCA_Ss = b.SpessSoletta();
    provv.LCA_FerriNumMetro = b.FerriNumMetro();
    provv.LCA_FerriDia = b.FerriDia();
    VerificaSolettaLegnoCls(in, provv, out, riep[7], riep[6], riep[2]);
    VerificaTaglioSoletta(in, provv, out, riep[3]);
    VerificaConnettoriSoletta(in, provv, out);
}

} // namespace pendrel
