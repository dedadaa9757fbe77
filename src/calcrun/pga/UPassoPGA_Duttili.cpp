// Ductile and brittle members of the linear assessment and the check of the
// ductile ones on their chord rotation: the sorting runs once, on the first
// step, after the members' strength checks; the chord rotation of the
// ductile members is checked at every step against the capacity of the
// limit state (SLV 3/4 θu, SLC θu, SLD θy), with the demand of the step's
// linear analysis.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <type_traits>

#include "calcrun/pga/UPassoPGA_Duttili.h"

#include "calcrun/pga/UPassoPGA.h"
#include "calcrun/pushover/UPushoverConsolidamenti.h"
#include "checkdata/preparation/UElemsAsteVerif.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/strengthening/USezioniRinforzate.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/existing/UArmatureSezioniPGA.h"
#include "checks/strengthening/UCapacitaDeformativaPilastro.h"
#include "checks/global/UIdentificaElementiPGA.h"
#include "checks/global/UMoltiplicatoriPGA.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/existing/UContributoConsolidamento.h"
#include "checks/strengthening/UPilastriRinforzati.h"
#include "checks/strengthening/USezioneConsolidataCA.h"
#include "checks/strengthening/UTraviRinforzateFRP_Modello.h"
#include "checks/existing/URotazioniCordaRinforzate.h"
#include "checks/existing/URotazioniCorda.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/frames/UVerificatoriCA.h"
#include "platform/corlin/Pga_duttili.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Consolidamento.h"
#include "platform/vantor2/Tipologie.h"

namespace calcrun {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

void DimensioniSezioneDuttilePGA(const vantor2::TSezione& sez, double& B, double& H)
{
    B = sez.D[1];
    H = FormaTipologia(sez.Forma) == TFormaTipologia::Circolare ? sez.D[1] : sez.D[2];
}

namespace {

// What the sorting and the chord-rotation check read of one member: its
// section with the bars found in it, its stirrups, its materials, and its
// solver members at the two ends.
struct TMembroDuttilePGA {
    bool Valido = false;
    checks::TMembroIdentificaPGA Dati;
    double Ec = 0;
    // Solver member and end (true: its first node) of the element's ends.
    int AstaIni = 0, AstaFin = 0;
    bool IniDaPrimo = true, FinDaPrimo = false;
    // A column: its start is the foot (the lower of the two outer nodes).
    bool InizioInBasso = true;
    // A strengthened column: the cut of a reinforced-concrete jacket on its
    // capacities (its section and bars already in Dati), the FRP wrap of
    // each end (0 the element's start).
    double FattoreCapacita = 1;
    // A column's reinforced-concrete jacket as the deformation-capacity
    // check builds it: the existing section (Dati before the jacket), the
    // thicknesses each side, the jacket's bars about the existing centre,
    // its steel over the existing steel and its concrete.
    bool Camicia = false;
    checks::TMembroIdentificaPGA DatiEsistenti;
    double CamiciaAb = 0, CamiciaAa = 0, RapportoAcciaioCamicia = 1, fcCamicia = 0;
    std::vector<checks::TBarraRinforzoTrave> BarreCamicia;
    bool Fasciato = false;
    std::array<checks::TFasciaturaEstremoCA, 2> Fasce{};
    // A beam with FRP strips on its faces: the strips of each end (0 the
    // element's start) as the strain-field sections take them.
    bool TraveRinforzata = false;
    std::array<checks::TEstremoCordaRinforzato, 2> EstremiTrave{};
};

} // namespace

std::array<std::optional<checks::TRinforzoEstremoCorda>, 2> StrisceEstremiTravePGA(const nubrel::TInputMovra& m,
                                                                                  const checkdata::TListaElem& aste,
                                                                                  int nCls, double fc, double B,
                                                                                  double H, double L)
{
    std::array<std::optional<checks::TRinforzoEstremoCorda>, 2> out;
    const auto rec = checks::RecordFrpCampataModello(m, aste);
    if (!rec)
        return out;
    const auto frp = checks::MaterialeFrpModello(m.EditorMateriali.Frp(rec->Record.Materiale()));
    const auto cls = checks::CalcestruzzoFrpValutazione(m, nCls, fc);
    for (int e = 0; e < 2; ++e) {
        checks::TRinforzoEstremoCorda r;
        if (checks::RinforzoEstremoTraveFrp(rec->Rinforzo, e == 0 ? 0.0 : 100.0, B, H, L, frp, cls, r))
            out[std::size_t(e)] = std::move(r);
    }
    return out;
}

namespace {
bool StessiDatiDuttili(const corlin::TPGA_DatiVerElDuttili& a, const corlin::TPGA_DatiVerElDuttili& b)
{
    return a.ThetaIni == b.ThetaIni && a.LvIni == b.LvIni && a.MIni == b.MIni && a.VIni == b.VIni &&
           a.ThetaFin == b.ThetaFin && a.LvFin == b.LvFin && a.MFin == b.MFin && a.VFin == b.VFin;
}
} // namespace

void SensiEAngoliDuttiliPGA(const std::vector<bool>& sismiche, bool angoli, corlin::TPGA_VetDatiVerElDuttili& xy,
                            const corlin::TPGA_VetDatiVerElDuttili& xyOpposti, corlin::TPGA_VetDatiVerElDuttili& xz,
                            const corlin::TPGA_VetDatiVerElDuttili& xzOpposti)
{
    const std::size_t n = std::min({xy.size(), xz.size(), xyOpposti.size(), xzOpposti.size()});
    xy.resize(n);
    xz.resize(n);
    std::vector<std::size_t> sensi;
    for (std::size_t k = 1; k < n; ++k)
        if (k < sismiche.size() && sismiche[k]) {
            xy.push_back(xyOpposti[k]);
            xz.push_back(xzOpposti[k]);
            sensi.push_back(k);
        }
    if (!angoli)
        return;
    std::vector<std::size_t> visti;
    for (std::size_t j = 0; j < sensi.size(); ++j) {
        const std::size_t k = sensi[j], o = n + j;
        // Copies: the lists grow below.
        const corlin::TPGA_DatiVerElDuttili a1 = xz[k], b1 = xz[o], a2 = xy[k], b2 = xy[o];
        const bool stessoN = a1.N == b1.N;
        // The sign variants of one combination give the same box.
        if (std::any_of(visti.begin(), visti.end(), [&](std::size_t v) {
                const std::size_t w = n + static_cast<std::size_t>(
                                              std::find(sensi.begin(), sensi.end(), v) - sensi.begin());
                return xz[v].N == a1.N && xz[w].N == b1.N && StessiDatiDuttili(xz[v], a1) &&
                       StessiDatiDuttili(xz[w], b1) && StessiDatiDuttili(xy[v], a2) && StessiDatiDuttili(xy[w], b2);
            }))
            continue;
        visti.push_back(k);
        for (int m : checkdata::AltriAngoliScatola({stessoN, StessiDatiDuttili(a1, b1), StessiDatiDuttili(a2, b2)})) {
            const double N = (m & 1 ? b1 : a1).N;
            corlin::TPGA_DatiVerElDuttili c1 = m & 2 ? b1 : a1, c2 = m & 4 ? b2 : a2;
            c1.N = c2.N = N;
            xz.push_back(c1);
            xy.push_back(c2);
        }
    }
}


namespace {

// FRP sheets or strips of a beam's first model member: each end of the
// element where strips lie gets them (StrisceEstremiTravePGA), with the
// concrete and the bars of the member.
void RinforzoTravePGA(const nubrel::TInputMovra& m, const checkdata::TListaElem& aste, int nCls, TMembroDuttilePGA& r)
{
    const auto& d = r.Dati;
    const auto strisce = StrisceEstremiTravePGA(m, aste, nCls, d.fc, d.B, d.H, d.L);
    for (int e = 0; e < 2; ++e) {
        if (!strisce[std::size_t(e)])
            continue;
        auto& est = r.EstremiTrave[std::size_t(e)];
        est.Rinforzo = *strisce[std::size_t(e)];
        est.Rinforzato = true;
        est.Materiali.fc = d.fc;
        est.Materiali.Ec = r.Ec;
        est.Materiali.fy = d.fy;
        est.Materiali.Es = d.Es;
        r.TraveRinforzata = true;
    }
}

// A beam of a section type strengthened in reinforced concrete (a bottom
// reinforcement, a widening, a jacket or a rib: kinds 16 to 19) is one
// monolithic rectangle with the strengthening's bars (their diameters
// carrying the strengthening steel's force in the existing steel) and the
// two concretes weighted by area, its yield rotation cut by
// FattoreCamiciaCA and its collapse rotation kept (Circolare 2019
// C8.7.4.2.1), as a jacketed column. True when it applies.
bool RinforzoCalcestruzzoTravePGA(const nubrel::TInputMovra& m, const vantor2::TSezione& sez, TMembroDuttilePGA& r)
{
    auto& d = r.Dati;
    const auto& cons = m.EditorConsolidamenti;
    for (int k = 1; k <= std::min<int>(sez.NumConsolidamenti, 10); ++k) {
        const int i = sez.Consolidamenti[k] - 1; // the section keeps type numbers from 1
        if (i < 0 || i >= cons.Conta())
            continue;
        const auto& cr = cons.Tipo(i);
        if (cr.Tipo < checks::ConsolidamentoRinforzoInferiore || cr.Tipo > checks::ConsolidamentoNervatura)
            continue;
        auto valido = [](int n) { return n >= 1 && n <= vantor2::NumMaterialiPerTipo; };
        const double fcJ = valido(cr.B[9]) && m.EditorMateriali.Cls(cr.B[9]).fck > 0
                               ? m.EditorMateriali.Cls(cr.B[9]).fck
                               : d.fc;
        const double fyJ = valido(cr.B[10]) && m.EditorMateriali.AcciaioArm(cr.B[10]).fyk > 0
                               ? m.EditorMateriali.AcciaioArm(cr.B[10]).fyk
                               : d.fy;
        const checks::TRinforzoTrave rt{cr.Tipo, cr.R[1], cr.R[2], cr.R[3], cr.R[4]};
        // Its ties at the model's beam cover, as its section detail lays them.
        const auto barre = checks::BarreSezioneConsolidata(
            cr, d.B, d.H, checks::CopriferroConsolidamento(m, sez, true),
            m.DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri[3]);
        const auto t = checks::SezioneTraveConsolidataCorda(rt, barre, d.B, d.H, d.Barre, d.BarreFin,
                                                            d.fy > 0 ? fyJ / d.fy : 0.0, d.fc, fcJ);
        if (!t.Valido)
            continue;
        d.B = t.B;
        d.H = t.H;
        d.Barre = t.Barre;
        d.BarreFin = t.BarreFin;
        d.fc = t.fc;
        r.FattoreCapacita = checks::FattoreCamiciaCA;
        return true;
    }
    return false;
}

// The strengthening of an existing column: a reinforced-concrete jacket of
// its section type (kind 15, rectangles) makes the member one monolithic
// section with the jacket's bars (their diameters carrying the jacket
// steel's force in the existing steel) and the two concretes weighted by
// area, its yield rotation cut by FattoreCamiciaCA and its collapse rotation
// kept (Circolare 2019 C8.7.4.2.1);
// an FRP wrap, a steel jacket or steel straps of its first model member
// (the same record the pushover reads) confine the ends their zones cover.
void RinforzoColonnaPGA(const nubrel::TInputMovra& m, const corlin::TSefInput& sef, const checkdata::TListaElem& aste,
                        const vantor2::TSezione& sez, TMembroDuttilePGA& r)
{
    auto& d = r.Dati;
    if (FormaTipologia(sez.Forma) == TFormaTipologia::Rettangolare) {
        const auto& cons = m.EditorConsolidamenti;
        for (int k = 1; k <= std::min<int>(sez.NumConsolidamenti, 10); ++k) {
            const int i = sez.Consolidamenti[k] - 1; // the section keeps type numbers from 1
            if (i < 0 || i >= cons.Conta() || cons.Tipo(i).Tipo != checks::ConsolidamentoCamiciaPilastro)
                continue;
            const auto& cr = cons.Tipo(i);
            const double ab = cr.R[1], aa = cr.R[2];
            if (!(ab >= 0) || !(aa >= 0) || !(ab > 0 || aa > 0))
                continue;
            auto valido = [](int n) { return n >= 1 && n <= vantor2::NumMaterialiPerTipo; };
            const double fcJ = valido(cr.B[8]) && m.EditorMateriali.Cls(cr.B[8]).fck > 0
                                   ? m.EditorMateriali.Cls(cr.B[8]).fck
                                   : d.fc;
            const double fyJ = valido(cr.B[9]) && m.EditorMateriali.AcciaioArm(cr.B[9]).fyk > 0
                                   ? m.EditorMateriali.AcciaioArm(cr.B[9]).fyk
                                   : d.fy;
            const double B1 = d.B + 2 * ab, H1 = d.H + 2 * aa;
            // The jacket's ties at the model's column cover, as the column
            // check and the section detail lay them.
            const auto barre = checks::BarreSezioneConsolidata(
                cr, d.B, d.H, checks::CopriferroConsolidamento(m, sez, false),
                m.DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri[3]);
            r.Camicia = true;
            r.DatiEsistenti = d;
            r.CamiciaAb = ab;
            r.CamiciaAa = aa;
            r.RapportoAcciaioCamicia = fyJ / d.fy;
            r.fcCamicia = fcJ;
            r.BarreCamicia = barre;
            // The section's own axes move to the jacket's corner.
            for (auto* v : {&d.Barre, &d.BarreFin})
                for (auto& b : *v)
                    b.x += ab, b.y += aa;
            for (const auto& b : barre) {
                const double diam = std::sqrt(4 * (fyJ / d.fy) * b.Area / std::numbers::pi) * 10;
                const checks::TBarraDuttilita bj{b.X + B1 / 2, b.Y + H1 / 2,
                                                 static_cast<uint8_t>(std::clamp(std::lround(diam), 1L, 255L)), diam};
                d.Barre.push_back(bj);
                if (!d.BarreFin.empty())
                    d.BarreFin.push_back(bj);
            }
            d.fc = (d.fc * d.B * d.H + fcJ * (B1 * H1 - d.B * d.H)) / (B1 * H1);
            d.B = B1;
            d.H = H1;
            r.FattoreCapacita = checks::FattoreCamiciaCA;
            break;
        }
    }
    if (aste.Conta() < 1 || (FormaTipologia(sez.Forma) != TFormaTipologia::Rettangolare &&
                             FormaTipologia(sez.Forma) != TFormaTipologia::Circolare))
        return;
    const bool inizioInBasso = r.InizioInBasso;
    TRinforzoNL rf;
    if (!RinforzoAstaDaModello(m, aste.Id[1].Glob, true, true, rf))
        return;
    if (rf.Tecnica != TTecnicaRinforzo::Frp) {
        // A steel jacket or steel straps confine the ends their zones cover,
        // as the pushover takes them.
        for (int e = 0; e < 2; ++e) {
            const bool piede = (e == 0) == inizioInBasso;
            auto& f = r.Fasce[std::size_t(e)];
            if (ConfinamentoAcciaioRotazioneEstremo(rf, piede ? 0 : 1, d.B, d.H,
                                                    FormaTipologia(sez.Forma) == TFormaTipologia::Circolare, d.L,
                                                    f.Camicia)) {
                f.Presente = f.Acciaio = true;
                r.Fasciato = true;
            }
        }
        return;
    }
    for (int e = 0; e < 2; ++e) {
        // With the foot as the initial end, P 0 is the foot and 100 the head.
        const bool piede = (e == 0) == inizioInBasso;
        const TZonaRinforzoNL* zona = rf.Zona(piede ? 0 : 100);
        if (zona == nullptr || !(zona->Spessore > 0))
            continue;
        auto& f = r.Fasce[std::size_t(e)];
        f.Presente = true;
        f.Fascia.tf = zona->Strati * zona->Spessore / 10; // cm
        if (rf.Discontinuo && zona->Numero > 0 && d.L > 0) {
            f.Fascia.Passo = d.L * zona->Estensione / 100 / zona->Numero;
            f.Fascia.Larghezza = zona->Larghezza;
        }
        f.Fascia.RaggioSpigolo = FormaTipologia(sez.Forma) == TFormaTipologia::Circolare ? d.B / 2 : rf.RaggioSpigolo;
        f.Fascia.Ef = rf.Ef;
        f.Fascia.EpsFk = rf.EpsFk;
        f.Fascia.EtaA = rf.EtaA;
        r.Fasciato = true;
    }
}

// The element's first model member gives the stirrups and the cover, its
// members' rebar sections the bars at its two ends, the record the section
// type and storey.
TMembroDuttilePGA MembroDuttilePGA(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                                   checkdata::TListaElem& aste, int tipologia, int piano, bool colonna, double luce)
{
    TMembroDuttilePGA r;
    if (aste.Conta() < 1)
        return r;
    const auto& sez = m.EditorTipologie.Tipologia(tipologia);
    int pianoAsta = 0, numAsta = 0;
    nubrel::TAstaMovra asta;
    m.GestioneAste.getAstaGlob(aste.Id[1].Glob, pianoAsta, numAsta, asta);
    nubrel::TFerriAsta ferri;
    if (!m.GestioneAste.getFerri(pianoAsta, numAsta, 1, ferri))
        return r;
    auto& d = r.Dati;
    d.Colonna = colonna;
    d.Forma = static_cast<char>(sez.Forma);
    DimensioniSezioneDuttilePGA(sez, d.B, d.H);
    // The bars at the element's two ends: its members' rebar sections laid
    // along the element, two check sections per member (its ends).
    {
        std::vector<checks::TArmatureAsta> membri;
        std::vector<double> luci;
        bool luciValide = true;
        for (int j = 1; j <= aste.Conta(); ++j) {
            int pj = 0, nj = 0;
            nubrel::TAstaMovra aj;
            m.GestioneAste.getAstaGlob(aste.Id[static_cast<std::size_t>(j)].Glob, pj, nj, aj);
            std::vector<nubrel::TFerriAsta> record;
            nubrel::TFerriAsta f;
            for (int k = 1; m.GestioneAste.getFerri(pj, nj, k, f); ++k)
                record.push_back(f);
            membri.push_back(checks::ArmatureAstaDaFerri(record));
            const std::size_t sj = static_cast<std::size_t>(j);
            const double l = sj < aste.Luci.size() ? aste.Luci[sj] : 0.0;
            luciValide = luciValide && std::isfinite(l) && l > 0;
            luci.push_back(l);
        }
        // Only the order of the members matters to the ends: without their
        // lengths each counts as one.
        if (!luciValide)
            luci.assign(luci.size(), 1.0);
        checks::TVettArmSez_Pga arm;
        checks::CostruisciArmatureSezioniTravePGA(checks::ArmatureLineaMembri(membri, luci), luci, 2, arm);
        if (arm.empty())
            return r;
        const auto& ini = arm.front().front();
        const auto& fin = arm.back().back();
        d.Barre = checks::BarreArmaturaSezionePGA(ini);
        if (!fin.Vuota() && fin.NumeroSezione != ini.NumeroSezione)
            d.BarreFin = checks::BarreArmaturaSezionePGA(fin);
    }
    if (d.Barre.empty() || !(d.B > 0) || !(d.H > 0))
        return r;
    d.Copriferro = ferri.Copriferro;
    d.DiamStaffe = ferri.DiametroStaffe;
    d.PassoStaffe = ferri.PassoStaffe;
    d.BracciY = ferri.NumBracciY > 0 ? ferri.NumBracciY : 2;
    d.BracciX = ferri.NumBracciZ > 0 ? ferri.NumBracciZ : 2;
    d.L = luce;
    const auto mat = checks::MaterialiSezioneCA(m, tipologia, piano, colonna);
    // The assessment's strengths as the model holds them (for an existing
    // building the means divided by the confidence factor).
    d.fc = mat.fck;
    d.fy = mat.fyk;
    d.fyw = mat.fywd;
    d.Es = mat.Slu.Es > 0 ? mat.Slu.Es : 2.1e6;
    // Without a modulus in the material: EN 1992-1-1 Ecm = 22000 (fcm/10)^0.3 MPa.
    r.Ec = mat.Ec > 0 ? mat.Ec : 10 * 22000 * std::pow(d.fc / 100, 0.3);

    checkdata::TElemsAsteVerif el;
    const auto lookup = checkdata::AsteModelloDaSef(m, sef);
    if (colonna)
        checkdata::RiempiElemsAsteVerifColonna(sef, lookup, aste, el);
    else
        checkdata::RiempiElemsAsteVerifCampata(sef, lookup, aste, el);
    if (el.Num < 1 || el.IndSef.empty())
        return r;
    const std::size_t ult = static_cast<std::size_t>(std::min<int>(el.Num, static_cast<int>(el.IndSef.size())) - 1);
    r.AstaIni = el.IndSef[0];
    r.AstaFin = el.IndSef[ult];
    r.Valido = r.AstaIni >= 1 && r.AstaFin >= 1 && r.AstaIni < static_cast<int>(sef.Aste.size()) &&
               r.AstaFin < static_cast<int>(sef.Aste.size());
    if (!r.Valido)
        return r;
    // The outer end of each: the node the neighbouring solver member does
    // not share; a member alone in its element: its first node at the start,
    // its last at the far end, the way it runs along the element.
    const auto& aI = sef.Aste[static_cast<std::size_t>(r.AstaIni)];
    const auto& aF = sef.Aste[static_cast<std::size_t>(r.AstaFin)];
    if (ult > 0) {
        const auto& vI = sef.Aste[static_cast<std::size_t>(el.IndSef[1])];
        const auto& vF = sef.Aste[static_cast<std::size_t>(el.IndSef[ult - 1])];
        r.IniDaPrimo = aI.NodoI != vI.NodoI && aI.NodoI != vI.NodoJ;
        r.FinDaPrimo = aF.NodoI != vF.NodoI && aF.NodoI != vF.NodoJ;
    } else {
        const bool avanti = el.AstaNonInv.empty() || el.AstaNonInv[0] != 0;
        r.IniDaPrimo = avanti;
        r.FinDaPrimo = !avanti;
    }
    if (colonna) {
        auto z = [&](int asta, bool primo) {
            const auto& a = sef.Aste[static_cast<std::size_t>(asta)];
            const int n = primo ? a.NodoI : a.NodoJ;
            return n >= 0 && std::size_t(n) < sef.Nodi.size() ? sef.Nodi[std::size_t(n)].Z : 0.0;
        };
        r.InizioInBasso = z(r.AstaIni, r.IniDaPrimo) <= z(r.AstaFin, r.FinDaPrimo);
    }
    // A beam's FRP strips count only on a beam that no concrete covers.
    if (colonna)
        RinforzoColonnaPGA(m, sef, aste, sez, r);
    else if (FormaTipologia(sez.Forma) == TFormaTipologia::Rettangolare && !RinforzoCalcestruzzoTravePGA(m, sez, r))
        RinforzoTravePGA(m, aste, sez.NumMateriale, r);
    return r;
}

// The envelopes of the linear results with the seismic actions raised by
// the step's multiplier.
std::unique_ptr<corlin::TPreparaDatiInviluppo> InviluppoPassoDuttiliPGA(const nubrel::TInputMovra& m,
                                                                        corlin::TDatiCalcoloSEF& lin, double lamda)
{
    corlin::TVetDatiInviluppo definizioni;
    m.DatiGenModello.getDatiInviluppi(definizioni);
    checks::ScalaAzioniSismiche(definizioni, *lin.GetPSefInput(), lamda);
    auto inv = std::make_unique<corlin::TPreparaDatiInviluppo>();
    inv->inizializza(definizioni, &lin);
    return inv;
}

// The demand at one end of the element: the end's values of its solver
// member, per combination (entry 0 unused).
struct TDomandaEstremoPGA {
    double Theta = 0, Lv = 0, M = 0, N = 0;
};
TDomandaEstremoPGA DomandaEstremoPGA(const corlin::TPGA_DatiVerElDuttili& d, bool primo)
{
    // The solver's N is positive in tension; its moments change sign to the
    // sections' convention (a positive moment compresses the fibres of
    // negative y), as the members' strength checks take them.
    return primo ? TDomandaEstremoPGA{d.ThetaIni, d.LvIni, -d.MIni, -d.N}
                 : TDomandaEstremoPGA{d.ThetaFin, d.LvFin, -d.MFin, -d.N};
}

template <class R, class F>
void PerOgniRecordDuttiliPGA(const std::string& suffisso, void (*apri)(bool), void (*chiudi)(), int64_t (*dim)(),
                             F&& f)
{
    if (!std::filesystem::exists(checkdata::NomeFileLavoro(suffisso)))
        return;
    apri(false);
    struct TChiudiDuttiliPGA {
        void (*c)();
        ~TChiudiDuttiliPGA() { c(); }
    } ch{chiudi};
    const int64_t n = dim();
    auto rec = std::make_unique<R>();
    for (int64_t i = 0; i < n; ++i) {
        rec->FileRead(i);
        if (f(*rec))
            rec->FileWrite(i);
    }
}

checks::TCriterioIdentificaPGA CriterioDuttiliPGA(const corlin::TPGA_PreferenzeCalcolo& p)
{
    switch (p.ClassificazionePerResistenze) {
    case 0: return checks::TCriterioIdentificaPGA::Requisiti;
    case 1: return checks::TCriterioIdentificaPGA::Resistenze;
    default: return checks::TCriterioIdentificaPGA::TuttiFragili;
    }
}

// Largest compression of the element's first solver member over the
// combinations of the ultimate envelope.
double CompressioneMassimaPGA(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& lin, int asta)
{
    // Both senses of each seismic combination: as written its seismic part
    // adds its magnitude (the least compression), reversed it takes it off.
    corlin::TPGA_VetDatiVerElDuttili d, o;
    corlin::GetDatiVerElDuttiliAstaSensi(inv, lin, asta, corlin::TV_SLV, corlin::DuttiliPianoXY, d, o);
    double n = 0;
    for (std::size_t k = 1; k < d.size(); ++k)
        n = std::max({n, -d[k].N, -o[k].N});
    return n;
}

// Capacity a limit state takes of the chord rotation.
enum class TCapacitaCordaPGA { TreQuartiUltima, Ultima, Snervamento };

// The ductile data of the element's two ends in the two planes under the
// combinations of check kind `tipo` (the far end's fetched only when it is
// another solver member).
struct TDomandeEstremiPGA {
    corlin::TPGA_VetDatiVerElDuttili XYIni, XZIni, XYFin, XZFin;
    // The combinations of the kind (the entries after them are the
    // seismic ones reversed and the corners of their boxes).
    std::size_t NumCombinazioni = 0;
};
// Both senses of each seismic combination, and a column's corners, of one
// solver member in its two planes.
void DomandeSensiPGA(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& lin, int asta,
                     corlin::TTipoVerifica tipo, bool angoli, corlin::TPGA_VetDatiVerElDuttili& xy,
                     corlin::TPGA_VetDatiVerElDuttili& xz)
{
    corlin::TPGA_VetDatiVerElDuttili xyO, xzO;
    corlin::GetDatiVerElDuttiliAstaSensi(inv, lin, asta, tipo, corlin::DuttiliPianoXY, xy, xyO);
    corlin::GetDatiVerElDuttiliAstaSensi(inv, lin, asta, tipo, corlin::DuttiliPianoXZ, xz, xzO);
    std::vector<bool> sismiche(xy.size(), false);
    for (std::size_t k = 1; k < sismiche.size(); ++k)
        sismiche[k] = inv.CombSismica(tipo, static_cast<int>(k));
    SensiEAngoliDuttiliPGA(sismiche, angoli, xy, xyO, xz, xzO);
}
TDomandeEstremiPGA DomandeEstremiPGA(const TMembroDuttilePGA& mb, corlin::TPreparaDatiInviluppo& inv,
                                     corlin::TDatiCalcoloSEF& lin, corlin::TTipoVerifica tipo)
{
    TDomandeEstremiPGA r;
    r.NumCombinazioni = static_cast<std::size_t>(std::max(inv.getDatiInviluppi(tipo), 0));
    // A column's chord-rotation capacity reads the axial force of each
    // corner (Circolare 2019 C8.7.2.3-5).
    const bool angoli = mb.Dati.Colonna;
    DomandeSensiPGA(inv, lin, mb.AstaIni, tipo, angoli, r.XYIni, r.XZIni);
    if (mb.AstaFin == mb.AstaIni) {
        r.XYFin = r.XYIni;
        r.XZFin = r.XZIni;
    } else {
        DomandeSensiPGA(inv, lin, mb.AstaFin, tipo, angoli, r.XYFin, r.XZFin);
    }
    return r;
}

// The chord-rotation check of one member under the combinations of check
// kind `tipo` (the demand at its two ends, both planes for a column).
checks::TVerCapCorda RotazioneMembroPGA(const TMembroDuttilePGA& mb, corlin::TPreparaDatiInviluppo& inv,
                                        corlin::TDatiCalcoloSEF& lin, corlin::TTipoVerifica tipo,
                                        TCapacitaCordaPGA capacita)
{
    using namespace checks;
    const auto& d = mb.Dati;
    const TDomandeEstremiPGA dom = DomandeEstremiPGA(mb, inv, lin, tipo);
    const auto &xyI = dom.XYIni, &xzI = dom.XZIni, &xyF = dom.XYFin, &xzF = dom.XZFin;
    // The section's first plane (depth H along y) is the solver member's
    // x-z plane, as the members' strength checks take it; a beam is checked
    // in its bending plane, the plane of the larger end moments.
    bool pianoXY = false;
    if (!d.Colonna) {
        // On the combinations as written, the reversed senses left out.
        double sXY = 0, sXZ = 0;
        for (std::size_t k = 1; k < xyI.size() && k <= dom.NumCombinazioni; ++k)
            sXY += std::abs(xyI[k].MIni) + std::abs(xyI[k].MFin);
        for (std::size_t k = 1; k < xzI.size() && k <= dom.NumCombinazioni; ++k)
            sXZ += std::abs(xzI[k].MIni) + std::abs(xzI[k].MFin);
        pianoXY = sXY > sXZ;
    }
    TMembroCorda mc;
    mc.b = d.B;
    mc.h = d.H;
    mc.Circolare = FormaTipologia(d.Forma) == TFormaTipologia::Circolare;
    const quarnet::TSezioneNew sez = SezioneCentrataMembroPGA(d, d.Barre);
    const quarnet::TSezioneNew sezFin = d.BarreFin.empty() ? sez : SezioneCentrataMembroPGA(d, d.BarreFin);
    const auto riempi = [&](TEstremoCorda& e, int numero, const corlin::TPGA_VetDatiVerElDuttili& v1,
                            const corlin::TPGA_VetDatiVerElDuttili& v2, bool primo) {
        e.Sezione = numero == 1 ? sez : sezFin;
        e.NumeroSezione = numero;
        e.Materiali.fc = d.fc;
        e.Materiali.Ec = mb.Ec;
        e.Materiali.fy = d.fy;
        e.Materiali.Es = d.Es;
        const std::size_t n = std::min(v1.size(), v2.size());
        for (std::size_t k = 1; k < n; ++k) {
            const TDomandaEstremoPGA a = DomandaEstremoPGA(v1[k], primo), b = DomandaEstremoPGA(v2[k], primo);
            TCombinazioneCorda c;
            c.N = a.N;
            c.M1 = a.M;
            c.Lv1 = a.Lv;
            c.Delta1 = a.Theta * a.Lv;
            c.M2 = b.M;
            c.Lv2 = b.Lv;
            c.Delta2 = b.Theta * b.Lv;
            e.Combinazioni.push_back(c);
        }
    };
    const auto& p1I = pianoXY ? xyI : xzI;
    const auto& p2I = pianoXY ? xzI : xyI;
    const auto& p1F = pianoXY ? xyF : xzF;
    const auto& p2F = pianoXY ? xzF : xyF;
    riempi(mc.Estremi[0], 1, p1I, p2I, mb.IniDaPrimo);
    riempi(mc.Estremi[1], 2, p1F, p2F, mb.FinDaPrimo);
    // A column's check sections: 1 at the head, 3 at the foot.
    if (d.Colonna) {
        mc.Estremi[0].NumeroSezione = mb.InizioInBasso ? 3 : 1;
        mc.Estremi[1].NumeroSezione = mb.InizioInBasso ? 1 : 3;
    }
    // Members of a building designed without seismic detailing; the
    // life-safety state takes three quarters of the collapse rotation.
    mc.Opzioni.R2 = false;
    mc.Opzioni.R1 = capacita == TCapacitaCordaPGA::TreQuartiUltima;
    mc.Opzioni.GammaEl = true;
    mc.Opzioni.DiamStaffa = d.DiamStaffe;
    mc.Opzioni.Passo = d.PassoStaffe;
    TVerCapCorda v;
    if (!d.Colonna && mb.TraveRinforzata) {
        // The strengthened walk: the ends with strips by the strain-field
        // sections, the others as the plain beam; three quarters of θu at
        // the life-safety state as there.
        TMembroCordaRinforzato mr;
        mr.Membro = mc;
        mr.Estremi = mb.EstremiTrave;
        mr.R5 = !mc.Opzioni.R1;
        v = capacita == TCapacitaCordaPGA::Snervamento ? VerificaRotazioneSnervamentoTraveRinforzata(mr)
                                                       : VerificaRotazioneUltimaTraveRinforzata(mr);
    } else if (capacita == TCapacitaCordaPGA::Snervamento) {
        v = d.Colonna ? VerificaRotazioneSnervamentoPilastro(mc) : VerificaRotazioneSnervamentoTrave(mc);
    } else if (d.Colonna && mb.Fasciato) {
        TPilastroFasciatoCA pf;
        pf.Membro = mc;
        pf.Estremi = mb.Fasce;
        pf.fyw = d.fyw;
        pf.Copriferro = d.Copriferro;
        pf.Bracci = {d.BracciY, d.BracciX};
        v = VerificaRotazioneUltimaPilastroFasciato(pf);
    } else {
        v = d.Colonna ? VerificaRotazioneUltimaPilastro(mc) : VerificaRotazioneUltimaTrave(mc);
    }
    if (mb.FattoreCapacita != 1)
        RiduciCapacitaCorda(v, mb.FattoreCapacita, capacita != TCapacitaCordaPGA::Snervamento);
    return v;
}

TCapacitaCordaPGA CapacitaStatoLimitePGA(uint8_t statoLimite)
{
    return statoLimite == StatoLimitePGA_SLD   ? TCapacitaCordaPGA::Snervamento
           : statoLimite == StatoLimitePGA_SLC ? TCapacitaCordaPGA::Ultima
                                               : TCapacitaCordaPGA::TreQuartiUltima;
}

// The deformation capacity of a ductile column at a limit state of the
// assessment through the column check's own routine: its two ends (head
// and foot, both planes) under the combinations of check kind `tipo`, the
// section as it stands or as its strengthening makes it.
checks::TEsitoCapDefPilastro CapacitaColonnaPGA(const TMembroDuttilePGA& mb, uint8_t tipoElemento,
                                                corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& lin,
                                                uint8_t statoLimite)
{
    using namespace checks;
    const auto tipo = static_cast<corlin::TTipoVerifica>(statoLimite);
    const auto& d = mb.Camicia ? mb.DatiEsistenti : mb.Dati;
    // The first plane (depth H along y) is the solver member's x-z plane,
    // as the columns' strength checks take it.
    const TDomandeEstremiPGA dom = DomandeEstremiPGA(mb, inv, lin, tipo);
    const auto &xyI = dom.XYIni, &xzI = dom.XZIni, &xyF = dom.XYFin, &xzF = dom.XZFin;
    const auto duttili = [](const corlin::TPGA_VetDatiVerElDuttili& v1, const corlin::TPGA_VetDatiVerElDuttili& v2,
                            bool primo) {
        // Entry 0 unused, as the solver's.
        std::vector<TDatoDuttilePilastro> r(1);
        const std::size_t n = std::min(v1.size(), v2.size());
        for (std::size_t k = 1; k < n; ++k) {
            const TDomandaEstremoPGA a = DomandaEstremoPGA(v1[k], primo), b = DomandaEstremoPGA(v2[k], primo);
            r.push_back({a.N, a.Theta, a.Lv, a.M, b.Theta, b.Lv, b.M});
        }
        return r;
    };
    // Index 0 the head, 1 the foot; the element's start is the foot when it
    // lies lower.
    const std::size_t testa = mb.InizioInBasso ? 1 : 0, piede = 1 - testa;
    const std::array<std::size_t, 2> estremo{testa, piede}; // element end of head, foot
    TDatiCapDefPilastro c;
    c.TipoElementoPGA = tipoElemento;
    c.StatoLimite = statoLimite == StatoLimitePGA_SLC ? 8 : 0;
    c.Snervamento = statoLimite == StatoLimitePGA_SLD;
    c.b = d.B;
    c.h = d.H;
    c.Circolare = FormaTipologia(d.Forma) == TFormaTipologia::Circolare;
    const quarnet::TSezioneNew sezIni = SezioneCentrataMembroPGA(d, d.Barre);
    const quarnet::TSezioneNew sezFin = d.BarreFin.empty() ? sezIni : SezioneCentrataMembroPGA(d, d.BarreFin);
    for (std::size_t e = 0; e < 2; ++e) {
        const bool ini = estremo[e] == 0;
        c.Sezioni[e] = ini ? sezIni : sezFin;
        c.Duttili[e] = ini ? duttili(xzI, xyI, mb.IniDaPrimo) : duttili(xzF, xyF, mb.FinDaPrimo);
        c.Fasce[e] = mb.Fasce[estremo[e]];
    }
    c.fc = d.fc;
    c.fy = d.fy;
    c.Es = d.Es;
    c.Ec = mb.Ec;
    c.DiamStaffe = d.DiamStaffe;
    c.PassoStaffe = d.PassoStaffe;
    c.fyw = d.fyw;
    c.Copriferro = d.Copriferro;
    c.Bracci = {d.BracciY, d.BracciX};
    // Members of a building designed without seismic detailing.
    c.DettagliSismici = false;
    if (mb.Camicia) {
        c.Rinforzo = TRinforzoCapDefPilastro::CamiciaCA;
        c.CamiciaAb = mb.CamiciaAb;
        c.CamiciaAa = mb.CamiciaAa;
        c.RapportoAcciaio = mb.RapportoAcciaioCamicia;
        c.fcCamicia = mb.fcCamicia;
        c.BarreCamicia = mb.BarreCamicia;
    } else if (mb.Fasciato) {
        const bool acciaio = (mb.Fasce[0].Presente && mb.Fasce[0].Acciaio) || (mb.Fasce[1].Presente && mb.Fasce[1].Acciaio);
        c.Rinforzo = acciaio ? TRinforzoCapDefPilastro::Acciaio : TRinforzoCapDefPilastro::Frp;
    }
    return VerificaCapacitaDeformativaPilastro(c);
}

// A chord-rotation result block (210 bytes): run flag, outcome, then per
// end and bending plane a 52-byte entry: the check section, the
// combination, N (daN), M (daN·cm), the rotation demand, the capacity, the
// safety coefficient, the shear span Lv and the plastic hinge (cm), the
// yield and ultimate curvatures (1/cm) and θy, which the report's
// deformation-capacity tables print.
template <class TBlocco>
void ScriviVociCordaPGA(const TBlocco& pf, std::size_t base, const checks::TVerCapCorda& r)
{
    constexpr std::size_t DimVoce = 52;
    pf.SetBool(base, true);
    pf.SetBool(base + 1, r.Verificata);
    for (std::size_t e = 0; e < 2; ++e)
        for (std::size_t p = 0; p < 2; ++p) {
            const auto& v = r.Voci[e][p];
            const std::size_t o = base + 2 + (2 * e + p) * DimVoce;
            pf.template Set<int32_t>(o, v.Sezione);
            pf.template Set<int32_t>(o + 4, v.Combinazione);
            pf.template Set<float>(o + 8, static_cast<float>(v.N));
            pf.template Set<float>(o + 12, static_cast<float>(v.M));
            pf.template Set<float>(o + 16, static_cast<float>(v.Domanda));
            pf.template Set<float>(o + 20, static_cast<float>(v.Capacita));
            pf.template Set<float>(o + 24, static_cast<float>(v.Rapporto));
            pf.template Set<float>(o + 28, static_cast<float>(v.Lv));
            pf.template Set<float>(o + 32, static_cast<float>(v.Lpl));
            pf.template Set<float>(o + 36, static_cast<float>(v.PhiY));
            pf.template Set<float>(o + 40, static_cast<float>(v.PhiU));
            pf.template Set<float>(o + 44, static_cast<float>(v.ThetaY));
        }
}

// A column's records: the foot's planes first, then the head's, as the
// deformation-capacity check writes them and every reader takes them; the
// element may run from either end.
void ScriviRotazioniSLDPGA(const checkdata::TColonnaPreFleSLU& pf, const checks::TVerCapCorda& r, bool inizioInBasso)
{
    checks::TVerCapCorda v = r;
    if (!inizioInBasso)
        std::swap(v.Voci[0], v.Voci[1]);
    ScriviVociCordaPGA(pf, checkdata::TColonnaPreFleSLU::VerCapDefDl, v);
}

} // namespace

void ScriviRotazioniSLDCampataPGA(checkdata::TCampata& c, bool slo, const checks::TVerCapCorda& r)
{
    ScriviVociCordaPGA(c.Mat_CA.PreFle(slo ? 1 : 0), checkdata::TCampataPreFleSLU::VerCapDefDl, r);
}

namespace {

int BloccoDuttiliPGA(uint8_t statoLimite)
{
    return statoLimite == StatoLimitePGA_SLC ? 1 : statoLimite == StatoLimitePGA_SLD ? 2 : 0;
}

} // namespace

TConteggioDuttiliPGA IdentificaElementiPGA(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin,
                                           const corlin::TPGA_PreferenzeCalcolo& p, double lamda,
                                           corlin::TPGA_UscitaElementi* uscita)
{
    TConteggioDuttiliPGA c;
    const corlin::TSefInput* sef = lin.GetPSefInput();
    if (sef == nullptr)
        return c;
    auto inv = InviluppoPassoDuttiliPGA(m, lin, lamda);
    const auto criterio = CriterioDuttiliPGA(p);
    // Writes the class and the behaviour factor (the preferences' one of its
    // class, or its own); an element that cannot be sorted (no bars found
    // in it) stays unsorted and counts as neither.
    const auto classifica = [&](checkdata::TListaElem& aste, int tipologia, int piano, bool colonna, double luce,
                                uint8_t& tipoPGA, uint8_t& info, float& fattoreQ) {
        tipoPGA = checkdata::TEPGA_Non_Elaborato;
        info = 0;
        fattoreQ = 0;
        double q = 0;
        if (p.ClassificazioneImposta != 0) {
            tipoPGA = p.ClasseImposta != 0 ? checkdata::TEPGA_Duttile : checkdata::TEPGA_Fragile;
        } else {
            TMembroDuttilePGA mb = MembroDuttilePGA(m, *sef, aste, tipologia, piano, colonna, luce);
            if (!mb.Valido)
                return;
            if (colonna)
                mb.Dati.N = CompressioneMassimaPGA(*inv, lin, mb.AstaIni);
            const auto e = checks::IdentificaMembroPGA(mb.Dati, criterio);
            tipoPGA = e.Duttile ? checkdata::TEPGA_Duttile : checkdata::TEPGA_Fragile;
            info = e.Codice;
            // A ductile member's own behaviour factor, when asked for: not
            // above the brittle members' one, its section is not ductile
            // enough.
            if (e.Duttile && p.FattoreStrutturaPerElemento != 0) {
                q = checks::FattoreStrutturaMembroPGA(mb.Dati, p.StrutturaRegolare != 0, p.FattoreStrutturaFragili,
                                                      p.FattoreStrutturaDuttili)
                        .q;
                if (!(q > p.FattoreStrutturaFragili + 0.005)) {
                    tipoPGA = checkdata::TEPGA_Fragile;
                    info = checks::EsclusioneDuttilita;
                }
            }
        }
        if (q == 0)
            q = tipoPGA == checkdata::TEPGA_Duttile ? p.FattoreStrutturaDuttili : p.FattoreStrutturaFragili;
        fattoreQ = static_cast<float>(q);
        ++(tipoPGA == checkdata::TEPGA_Duttile ? c.Duttili : c.Fragili);
        if (uscita)
            checks::ImpostaDatiAstaPGA(m, *sef, aste, tipoPGA == checkdata::TEPGA_Duttile, q, uscita->Aste);
    };
    PerOgniRecordDuttiliPGA<checkdata::TCampata>(
        ".Campate", &checkdata::TCampata::FileApri, &checkdata::TCampata::FileChiudi,
        &checkdata::TCampata::FileSize, [&](checkdata::TCampata& r) {
            if (r.Mater != checkdata::MatCA)
                return false;
            classifica(r.Aste, r.Tipologia, r.Piano, false, r.Luce, r.TipoElementoPGA, r.TipoElementoPGAInfo,
                       r.VerCapDefQ);
            return true;
        });
    PerOgniRecordDuttiliPGA<checkdata::TColonna>(
        ".Colonne", &checkdata::TColonna::FileApri, &checkdata::TColonna::FileChiudi,
        &checkdata::TColonna::FileSize, [&](checkdata::TColonna& r) {
            if (r.Mater != checkdata::MatCA || r.Mat_CA.SezComp)
                return false;
            // The clear height between the beams.
            const double luce = r.Luce - r.HMaxTraCaTesta > 0 ? r.Luce - r.HMaxTraCaTesta : r.Luce;
            classifica(r.Aste, r.Tipologia, r.Piano, true, luce, r.TipoElementoPGA, r.TipoElementoPGAInfo, r.VerCapDefQ);
            return true;
        });
    // The walls' class, as the step's wall checks gave it, on their plates.
    if (uscita) {
        const auto pareti = checks::DatiPiastrePGAPareti(m, *sef);
        auto& pl = uscita->Piastre;
        if (pl.size() < pareti.size())
            pl.resize(pareti.size());
        for (std::size_t i = 0; i < pareti.size(); ++i)
            pl[i].Duttile = pareti[i].Duttile;
    }
    return c;
}

int VerificaRotazioniDuttiliPGA(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin, uint8_t statoLimite,
                                double lamda, TFallimentiPGA& f)
{
    const corlin::TSefInput* sef = lin.GetPSefInput();
    if (sef == nullptr)
        return 0;
    auto inv = InviluppoPassoDuttiliPGA(m, lin, lamda);
    const int ls = BloccoDuttiliPGA(statoLimite);
    int controllati = 0;
    const auto esito = [&](auto& pf, uint8_t& esitoRec, const checks::TVerCapCorda& r) {
        using P = std::decay_t<decltype(pf)>;
        ScriviVociCordaPGA(pf, P::VerCapDefDs, r);
        const bool ok = r.Verificata;
        ++controllati;
        if (!ok) {
            esitoRec = checkdata::EV_KO;
            f.Aggiungi(2);
        }
    };
    PerOgniRecordDuttiliPGA<checkdata::TCampata>(
        ".Campate", &checkdata::TCampata::FileApri, &checkdata::TCampata::FileChiudi,
        &checkdata::TCampata::FileSize, [&](checkdata::TCampata& r) {
            if (r.Mater != checkdata::MatCA || r.TipoElementoPGA != checkdata::TEPGA_Duttile)
                return false;
            const TMembroDuttilePGA mb = MembroDuttilePGA(m, *sef, r.Aste, r.Tipologia, r.Piano, false, r.Luce);
            if (!mb.Valido)
                return false;
            auto pf = r.Mat_CA.PreFle(ls);
            esito(pf, r.EsitoVerifica,
                  RotazioneMembroPGA(mb, *inv, lin, statoLimite, CapacitaStatoLimitePGA(statoLimite)));
            return true;
        });
    PerOgniRecordDuttiliPGA<checkdata::TColonna>(
        ".Colonne", &checkdata::TColonna::FileApri, &checkdata::TColonna::FileChiudi,
        &checkdata::TColonna::FileSize, [&](checkdata::TColonna& r) {
            if (r.Mater != checkdata::MatCA || r.Mat_CA.SezComp || r.TipoElementoPGA != checkdata::TEPGA_Duttile)
                return false;
            const double luce = r.Luce - r.HMaxTraCaTesta > 0 ? r.Luce - r.HMaxTraCaTesta : r.Luce;
            const TMembroDuttilePGA mb = MembroDuttilePGA(m, *sef, r.Aste, r.Tipologia, r.Piano, true, luce);
            if (!mb.Valido)
                return false;
            // The column check's own routine: the bending block's records
            // and the foot's own rows with their flag and code. A column
            // whose capacity cannot be found is not checked, never passed.
            checks::TEsitoCapDefPilastro e;
            try {
                e = CapacitaColonnaPGA(mb, r.TipoElementoPGA, *inv, lin, statoLimite);
            } catch (const vantor::EMovra&) {
                ++f.NonVerificati;
                return false;
            }
            if (!e.Eseguita)
                return false;
            // The step checks the capacities after the sorting, so its
            // first step has the classes too.
            checks::ScriviCapacitaDeformativaPilastro(r, ls, e, true, true);
            ++controllati;
            if (!e.Capacita.Verificata) {
                r.EsitoVerifica = checkdata::EV_KO;
                f.Aggiungi(2);
            }
            return true;
        });
    return controllati;
}

TEsitoRotazioneSLDPGA VerificaRotazioneSLDCampata(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin,
                                                  corlin::TPreparaDatiInviluppo& inv, int codice,
                                                  checkdata::TCampata& r)
{
    TEsitoRotazioneSLDPGA e;
    const corlin::TSefInput* sef = lin.GetPSefInput();
    if (sef == nullptr)
        return e;
    const TMembroDuttilePGA mb = MembroDuttilePGA(m, *sef, r.Aste, r.Tipologia, r.Piano, false, r.Luce);
    if (!mb.Valido)
        return e;
    const auto v = RotazioneMembroPGA(mb, inv, lin, static_cast<corlin::TTipoVerifica>(codice),
                                      TCapacitaCordaPGA::Snervamento);
    // SLD in the ultimate block, SLO in the collapse one: the span check
    // keeps this record when the step's life-safety checks rewrite those
    // blocks.
    ScriviRotazioniSLDCampataPGA(r, codice == SpostamentiPGA_SLO, v);
    e.Eseguita = true;
    e.Verificata = v.Verificata;
    return e;
}

TEsitoRotazioneSLDPGA VerificaRotazioneSLDColonna(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin,
                                                  corlin::TPreparaDatiInviluppo& inv, int codice,
                                                  checkdata::TColonna& r)
{
    TEsitoRotazioneSLDPGA e;
    const corlin::TSefInput* sef = lin.GetPSefInput();
    if (sef == nullptr)
        return e;
    const double luce = r.Luce - r.HMaxTraCaTesta > 0 ? r.Luce - r.HMaxTraCaTesta : r.Luce;
    const TMembroDuttilePGA mb = MembroDuttilePGA(m, *sef, r.Aste, r.Tipologia, r.Piano, true, luce);
    if (!mb.Valido)
        return e;
    const auto v = RotazioneMembroPGA(mb, inv, lin, static_cast<corlin::TTipoVerifica>(codice),
                                      TCapacitaCordaPGA::Snervamento);
    // SLD in the damage block, SLO in the collapse one: the step's
    // life-safety checks, which run after the drift, rewrite the whole
    // ultimate block.
    ScriviRotazioniSLDPGA(r.Mat_CA.PreFle(codice == SpostamentiPGA_SLO ? 1 : 2), v, mb.InizioInBasso);
    e.Eseguita = true;
    e.Verificata = v.Verificata;
    return e;
}

int VerificaRotazioniSLDPGA(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin, int codice, double lamda,
                            bool saltaTrovati, corlin::TPGA_UscitaElementi* uscita, TEsclusiRotazioneSLD* esclusi,
                            int* controllati)
{
    const corlin::TSefInput* sef = lin.GetPSefInput();
    if (sef == nullptr)
        return 0;
    auto inv = InviluppoPassoDuttiliPGA(m, lin, lamda);
    const bool slo = codice == SpostamentiPGA_SLO;
    int errori = 0;
    TEsclusiRotazioneSLD fuori;
    // The element's capacity PGA of the limit state: the deformation-capacity
    // value (index 2) takes the step's multiplier at the first step that
    // fails. Copied in and out: the record is packed.
    const auto trovata = [&](const auto& r) {
        const checkdata::TPGALamda l = slo ? r.PGALamda_Slo : r.PGALamda_SldRig;
        return saltaTrovati && l.Trovata();
    };
    const auto abbassa = [&](auto& r) {
        checkdata::TPGALamda l = slo ? r.PGALamda_Slo : r.PGALamda_SldRig;
        if (checkdata::AggiornaPGALamda({}, static_cast<uint8_t>(slo ? 3 : 1), 1u << 2, lamda, l) && uscita)
            checks::AssegnaLamdaMembriPGA(m, *sef, r.Aste, codice, lamda, uscita->Aste);
        if (slo)
            r.PGALamda_Slo = l;
        else
            r.PGALamda_SldRig = l;
    };
    const auto esito = [&](auto& r, const TEsitoRotazioneSLDPGA& e) {
        if (!e.Eseguita)
            return false;
        if (controllati)
            ++*controllati;
        if (!e.Verificata) {
            ++errori;
            abbassa(r);
        }
        return true;
    };
    PerOgniRecordDuttiliPGA<checkdata::TCampata>(
        ".Campate", &checkdata::TCampata::FileApri, &checkdata::TCampata::FileChiudi,
        &checkdata::TCampata::FileSize, [&](checkdata::TCampata& r) {
            // Steel, timber and masonry spans have no yield chord rotation.
            if (r.Mater != checkdata::MatCA) {
                ++fuori.NonCA;
                return false;
            }
            // Foundation beams rest on the soil: their rotation is not the
            // frame's.
            if (FormaTipologia(r.Forma) == TFormaTipologia::Fondazione || trovata(r))
                return false;
            return esito(r, VerificaRotazioneSLDCampata(m, lin, *inv, codice, r));
        });
    PerOgniRecordDuttiliPGA<checkdata::TColonna>(
        ".Colonne", &checkdata::TColonna::FileApri, &checkdata::TColonna::FileChiudi,
        &checkdata::TColonna::FileSize, [&](checkdata::TColonna& r) {
            if (r.Mater != checkdata::MatCA) {
                ++fuori.NonCA;
                return false;
            }
            if (r.Mat_CA.SezComp) {
                ++fuori.SezioneComposta;
                return false;
            }
            if (trovata(r))
                return false;
            return esito(r, VerificaRotazioneSLDColonna(m, lin, *inv, codice, r));
        });
    if (esclusi)
        *esclusi += fuori;
    return errori;
}

} // namespace calcrun
