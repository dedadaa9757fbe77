// The reinforced-concrete member checkers of the check run: rectangular
// columns and rectangular beam spans above the foundations. Each reads its
// element's check sections and loads through the worker's own results and
// envelope object, the section's materials through one helper, and hands
// everything to the member checker. The span checkers proper are a part of
// their own (UVerificatoriCA_Campate); the loads both read are shared
// through UVerificatoriCA_Comune.h.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <numbers>
#include <optional>

#include "checkdata/preparation/UAmplificaPiedePilastro.h"
#include "checkdata/preparation/UDatiTraveAccoppiamento.h"
#include "checkdata/preparation/UElemsAsteVerif.h"
#include "checkdata/records/UEsitoFlag.h"
#include "checkdata/sections/UCopriferro.h"
#include "checkdata/sections/ULegatureColonna.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/preparation/UPreparaSezioniCampata.h"
#include "checkdata/preparation/UPreparaSezioniColonna.h"
#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/sections/URisultatiSezioni.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/preparation/USollecitazioniColonna.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/strengthening/USezioniRinforzate.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/members/UMomentiMinimiPilastri.h"
#include "checks/frames/UCollegamentiFondazione.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/sections/UArmatureComuni.h"
#include "checks/members/UConfinamentoColonnaModello.h"
#include "checks/existing/UContributoConsolidamento.h"
#include "checks/members/UDuttilitaCampataCA.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checks/sections/UFerriRilevati.h"
#include "checks/existing/ULimitaTaglioElastico.h"
#include "checks/existing/USollecitazioniPGA_CA.h"
#include "checks/strengthening/UPilastriRinforzati.h"
#include "checks/strengthening/USezioneConsolidataCA.h"
#include "checks/contract/UPosaFerriCampata.h"
#include "checks/members/UProgettoPilastri.h"
#include "checks/members/URisultatiElementi_Staffe.h"
#include "checks/members/UVerificaCampataCA.h"
#include "checks/members/UTraveAccoppiamento.h"
#include "checks/strengthening/UTraviRinforzateCAM.h"
#include "checks/strengthening/UTraviRinforzateFRP_Modello.h"
#include "checks/members/UVerificaCampataEsercizio.h"
#include "checks/members/UVerificaColonnaCA.h"
#include "checks/joints/UVerificaNodi.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/frames/UVerificatoriCA_Comune.h"
#include "platform/corlin/Pga_preferenze.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/quarnet/Uverificheslu2_disparm.h"
#include "platform/vantor2/Tipologie.h"
#include "platform/vantor/Errori.h"
#include "prefs/UCampiPiano.h"

namespace checks {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

void RichiediStatiLimiteCA(const TRisorseVerifica& r)
{
    if (r.InviluppoBase == 5)
        throw vantor::EMovra("Verifica alle tensioni ammissibili degli elementi in cemento armato non disponibile");
    if (r.InviluppoBase != 0 && r.InviluppoBase != 8 && r.InviluppoBase != 1)
        throw vantor::EMovra("Verifica degli elementi in cemento armato non disponibile allo stato limite " +
                             std::string(r.InviluppoBase == 9 ? "SLO" : std::to_string(r.InviluppoBase)));
}

void RichiediAsteCAValutazione(const TRisorseVerifica& r)
{
    if (CAEsclusoDallaValutazione(r))
        throw ENonRichiesta("Membrature in cemento armato escluse dalle preferenze della valutazione sismica");
}

namespace {


// The end shears of the shear's own cases (first and last section), the
// elastic limit of a capacity-design shear.
void TagliEstremiCasiCA(TCarichiElementoCA& out)
{
    if (out.Taglio.empty())
        return;
    auto massimo = [](const checkdata::TListaCarichiSezione& l, bool piano2) {
        float v = 0;
        for (const auto& q : l)
            v = std::max(v, std::fabs(piano2 ? q.V2 : q.V1));
        return v;
    };
    out.TaglioElasticoV1 = {massimo(out.Taglio.front(), false), massimo(out.Taglio.back(), false)};
    out.TaglioElasticoV2 = {massimo(out.Taglio.front(), true), massimo(out.Taglio.back(), true)};
}

// The elastic envelope's end shears of the check sections (first and last).
void TagliElasticiEstremiCA(const checkdata::TVetSezVerAste& m, TCarichiElementoCA& out)
{
    if (m.empty() || m.front().empty() || m.back().empty())
        return;
    const auto& a = m.front().front().DiagSluEla;
    const auto& b = m.back().back().DiagSluEla;
    out.TaglioElasticoV1 = {TaglioElasticoSezione(a), TaglioElasticoSezione(b)};
    out.TaglioElasticoV2 = {TaglioElasticoSezione(a, true), TaglioElasticoSezione(b, true)};
}


// Gravity load of the seismic combination along the span (daN/cm): the
// conditions that are not seismic, with their coefficients in the first
// seismic combination of the ultimate envelope, read as the fall of the
// shear along the span's finite-element members over their length. -1 when
// the envelope holds no seismic combination.
float CaricoGravitaSismaCA(const checkdata::TElemsAsteVerif& el, TRisorseVerifica& r)
{
    auto& inv = r.Inviluppo();
    const auto& sef = *r.Calcolo().GetPSefInput();
    int comb = 0;
    for (int k = 1; k <= inv.getDatiInviluppi(corlin::TV_SLV) && comb == 0; ++k)
        if (inv.CombSismica(corlin::TV_SLV, k))
            comb = k;
    if (comb == 0)
        return -1;
    corlin::TDatiInviluppo def;
    inv.getDatiInviluppoCombSingola(corlin::TV_SLV, comb, def);
    for (std::size_t riga = 1; riga < def.PosAzioni.size() && riga < static_cast<std::size_t>(corlin::MaxAzioniSef);
         ++riga) {
        const int cond = def.PosAzioni[riga];
        // Every condition but the seismic ones (kinds 4 to 8), with the
        // combination's own coefficients (ψ2 for the variable ones).
        const int tipo = cond >= 1 && cond <= sef.NumAzioni() ? sef.Azioni[static_cast<std::size_t>(cond)].Tipo : 4;
        const bool gravita = tipo < 4 || tipo > 8;
        if (!gravita)
            for (int g = 0; g < corlin::NumTipiElementoInviluppo; ++g)
                def.C(g, static_cast<int>(riga), 0) = 0.0f;
    }
    double carico = 0, lunghezza = 0;
    for (int k = 0; k < el.Num && k < static_cast<int>(el.IndSef.size()); ++k) {
        const int asta = el.IndSef[static_cast<std::size_t>(k)];
        if (asta < 1 || asta > sef.NumAste)
            continue;
        const int n = std::clamp<int>(sef.Aste[static_cast<std::size_t>(asta)].Suddivisioni, 1, 19);
        const auto d = inv.GetDiagAstaUtente(asta, corlin::TV_SLV, def, 4, nullptr, 1.0);
        const auto& v = d.Max.Valori;
        const std::size_t ult = static_cast<std::size_t>(n);
        // The shear of the vertical plane: the larger fall of the two.
        carico += std::max(std::fabs(v[0][6] - v[ult][6]), std::fabs(v[0][8] - v[ult][8]));
        lunghezza += std::hypot(v[ult][0] - v[0][0], v[ult][1] - v[0][1], v[ult][2] - v[0][2]);
    }
    return lunghezza > 0 ? static_cast<float>(carico / lunghezza) : 0.0f;
}

// The envelope of one section as checked: its load cases' least and
// greatest moment (positive sagging, the foundation beams' overstrength
// included) and the shear of its envelope diagram.
TCarichiElementoCA::TInviluppo InviluppoSezioneCA(const checkdata::TListaCarichiSezione& l,
                                                 const checkdata::TInviluppoDiagAsta& diag)
{
    TCarichiElementoCA::TInviluppo v;
    v.Presente = true;
    for (std::size_t i = 0; i < l.size(); ++i) {
        v.MMin = i == 0 ? l[i].M1 : std::min(v.MMin, l[i].M1);
        v.MMax = i == 0 ? l[i].M1 : std::max(v.MMax, l[i].M1);
    }
    const float a = static_cast<float>(diag.Min.Valori[0][checkdata::PosVa]);
    const float b = static_cast<float>(diag.Max.Valori[0][checkdata::PosVa]);
    v.VMin = std::min(a, b);
    v.VMax = std::max(a, b);
    return v;
}

// The least (`massimo` false) or the largest of each force of the
// combinations a step checks at section `z` (CombinazioniUsatePGA: each
// combination and its seismic part reversed), the coordinates the
// section's own.
checkdata::TSollAsta EstremoCombinazioniPGA(const checkdata::TSezVerAste& z, bool primoPasso, bool massimo)
{
    const auto usate = CombinazioniUsatePGA(z.DiagSluPgaSism, z.DiagSluPga.size(), primoPasso);
    checkdata::TSollAsta e{};
    bool primo = true;
    for (std::size_t k = 0; k < z.DiagSluPga.size() && k < usate.size(); ++k) {
        if (!usate[k])
            continue;
        const auto& v = z.DiagSluPga[k];
        if (primo) {
            e = v;
            primo = false;
            continue;
        }
        for (std::size_t j = 3; j < e.size(); ++j)
            e[j] = massimo ? std::max(e[j], v[j]) : std::min(e[j], v[j]);
    }
    return e;
}

} // namespace

TCarichiElementoCA CarichiCampataCA(checkdata::TCampata& c, TRisorseVerifica& r, const TRichiesteCampataCA& rq)
{
    auto& calc = r.Calcolo();
    auto& inv = r.Inviluppo();
    const auto& sef = *calc.GetPSefInput();
    checkdata::TElemsAsteVerif el;
    checkdata::RiempiElemsAsteVerifCampata(sef, checkdata::AsteModelloDaSef(r.Modello, sef), c.Aste, el);
    checkdata::TOpzioniSezioniCampata o;
    o.TipoBase = r.InviluppoBase;
    o.EseguiResistenzaSld = rq.Sld;
    o.VerTaglioC8 = checkdata::VerificaTaglioC8728Attiva(c.Forma);
    // The elastic envelope caps the capacity-design shear (NTC 2018 §7.4.4.1.1).
    corlin::TSpettro curvaElastica, curvaElasticaVerticale;
    if (checkdata::PreferenzeVerifiche().Slu.TraveCA.LimitaTaglioSpEl && r.InviluppoBase == corlin::TV_SLV) {
        curvaElastica = CurvaElasticaSLV(r.Modello);
        curvaElasticaVerticale = CurvaElasticaVerticaleSLV(r.Modello);
        o.LimitaTaglioSpEl = true;
        o.CurvaElastica = &curvaElastica;
        o.CurvaElasticaVerticale = &curvaElasticaVerticale;
    }
    // Sections of the caller's choosing (the rebar editor's), at SLV only.
    if (r.SezioniDateCampata && r.InviluppoBase == corlin::TV_SLV && !r.PassoPGA)
        for (const auto& z : *r.SezioniDateCampata)
            o.AscisseDate.push_back(z.x);
    // A step bounds the moment between the sections from its own
    // combinations, below.
    o.FrecceInviluppo = !r.PassoPGA;
    checkdata::TVetSezVerAste m;
    // The sections' layout may merge the members into one: the step's
    // combinations are read on the solver members as they are.
    const checkdata::TElemsAsteVerif elSef = el;
    const bool rettilinea = c.AndaturaO == checkdata::TC_Lineare && c.AndaturaV == checkdata::TC_Lineare;
    checkdata::PreparaSezVerAsteCampata(o, m, el, c, inv, calc, nullptr);
    TCarichiElementoCA out;
    if (o.CurvaElastica)
        TagliElasticiEstremiCA(m, out);
    const auto& pr = checkdata::PreferenzeVerifiche().Slu.TraveCA;
    checkdata::TPrefCarichiTrave p;
    p.ConsideraM12 = false;
    p.ConsideraSNcompressione = pr.ConsideraSNcopressione;
    p.ConsideraSNtrazioneTraviElev = pr.ConsideraSNtrazioneTraviElev;
    p.ConsideraSNtrazioneTraviFond = pr.ConsideraSNtrazioneTraviFond;
    const bool torsione = c.EseguiVerificaTorsione();
    // A step of the assessment reads its own combinations.
    std::optional<TCarichiPGA_CA> pga;
    if (r.PassoPGA) {
        TOpzioniCarichiPGA op;
        op.Trave = true;
        op.Forma = c.Forma;
        op.Torsione = torsione;
        op.PrimoPasso = r.PrimoPassoPGA;
        op.Sismiche = o.VerTaglioC8;
        op.Pref = p;
        op.PreferenzePGA = &r.PreferenzePGA();
        const bool camicia = c.Mat_CA.V().Get<int32_t>(checkdata::TCampata_Mat_CA::Id_All) > 0;
        pga = CarichiPassoPGA_CA(r.Modello, inv, calc, elSef, c.Aste, camicia, r.InviluppoBase, 1.0, op, m);
        // Between the sections the check reads the step's envelope (its
        // combinations' extremes at each section) and the bound of the
        // moment over the combinations the step checks.
        for (const auto& riga : m)
            if (!riga.empty()) {
                const auto& z = riga.front();
                checkdata::FrecceMomentoPassoPGA(
                    inv, calc, elSef, r.InviluppoBase, m,
                    CombinazioniUsatePGA(z.DiagSluPgaSism, z.DiagSluPga.size(), r.PrimoPassoPGA));
                break;
            }
    }
    std::size_t indice = 0;
    const bool piedePilastri =
        FormaTipologia(c.Forma) == TFormaTipologia::Fondazione && !r.PassoPGA &&
        !checkdata::ValutazionePGAModello(r.Modello);
    // The span's end sections: the first of the first element that has any,
    // the last of the last one.
    std::size_t primaRiga = m.size(), ultimaRiga = m.size();
    for (std::size_t i = 0; i < m.size(); ++i)
        if (!m[i].empty()) {
            if (primaRiga == m.size())
                primaRiga = i;
            ultimaRiga = i;
        }
    for (std::size_t i = 0; i < m.size(); ++i) {
        const auto& riga = m[i];
        if (!riga.empty())
            out.SezioniPerElemento.push_back(static_cast<int>(riga.size()));
        for (std::size_t j = 0; j < riga.size(); ++j) {
            const auto& z = riga[j];
            auto mn = z.DiagSlu.Min.Valori[0], mx = z.DiagSlu.Max.Valori[0];
            // A foundation beam under a column takes at its ends the forces
            // the column can pass on (its overstrength); an assessment
            // checks the forces of its analysis as they stand.
            if (piedePilastri) {
                if (i == primaRiga && j == 0)
                    checkdata::AmplificaInviluppoPiedePilastro(c.Ni, c.PNi, r.Modello, mn, mx);
                if (i == ultimaRiga && j + 1 == riga.size())
                    checkdata::AmplificaInviluppoPiedePilastro(c.Nf, c.PNf, r.Modello, mn, mx);
            }
            checkdata::TListaCarichiSezione l;
            TCarichiElementoCA::TInviluppiSezione inv;
            // A step reads its combinations at the section as the run reads
            // its envelope: its corners, each moment with the largest shear
            // and torsion and either axial force of them. Read one by one,
            // each moment with its own combination's shear, the bars came
            // out designed and checked otherwise than by the plain check
            // under the same forces.
            if (pga)
                checkdata::GeneraCarichiSezioneDaInviluppo(c.Forma, EstremoCombinazioniPGA(z, r.PrimoPassoPGA, false),
                                                           EstremoCombinazioniPGA(z, r.PrimoPassoPGA, true), z.Xtot,
                                                           torsione, p, l);
            else
                checkdata::GeneraCarichiSezioneDaInviluppo(c.Forma, mn, mx, z.Xtot, torsione, p, l);
            // The load cases follow the section engine, whose positive
            // moment compresses the bottom fibres (hogging); the span
            // checker takes a positive moment as sagging.
            for (auto& q : l)
                q.M1 = -q.M1;
            inv.Slu = InviluppoSezioneCA(l, z.DiagSlu);
            if (o.CurvaElastica) {
                inv.SluEla.Presente = true;
                const float m0 = static_cast<float>(z.DiagSluEla.Min.Valori[0][checkdata::PosMa]);
                const float m1 = static_cast<float>(z.DiagSluEla.Max.Valori[0][checkdata::PosMa]);
                const float v0 = static_cast<float>(z.DiagSluEla.Min.Valori[0][checkdata::PosVa]);
                const float v1 = static_cast<float>(z.DiagSluEla.Max.Valori[0][checkdata::PosVa]);
                inv.SluEla.MMin = std::min(m0, m1), inv.SluEla.MMax = std::max(m0, m1);
                inv.SluEla.VMin = std::min(v0, v1), inv.SluEla.VMax = std::max(v0, v1);
            }
            inv.Asta = z.Elem;
            if (z.Elem >= 1 && static_cast<std::size_t>(z.Elem) <= elSef.IndSef.size())
                inv.IndSef = elSef.IndSef[static_cast<std::size_t>(z.Elem - 1)];
            inv.DistSef = z.Xrel;
            // A broken span is laid out member by member, each from its own
            // start: its abscissae run along the whole span, the members
            // before the section's added to its place on its own.
            if (rettilinea) {
                out.Ascisse.push_back(z.Xtot);
            } else {
                double x = z.Xrel;
                for (int k = 1; k < z.Elem && static_cast<std::size_t>(k) <= elSef.Luci.size(); ++k)
                    x += elSef.Luci[static_cast<std::size_t>(k - 1)];
                out.Ascisse.push_back(static_cast<float>(x));
            }
            out.Carichi.push_back(std::move(l));
            // Towards the next section of the row (none after a row's last).
            out.FrecceMomento.push_back(j + 1 < riga.size() ? std::array<float, 2>{static_cast<float>(z.FrecciaMomento[0]),
                                                                                 static_cast<float>(z.FrecciaMomento[1])}
                                                            : std::array<float, 2>{});
            if (pga && !pga->Taglio.empty()) {
                auto lt = pga->Taglio[indice];
                for (auto& q : lt)
                    q.M1 = -q.M1;
                out.Taglio.push_back(std::move(lt));
            }
            // The other envelopes of the section, with the same sign rule.
            auto altri = [&](const auto& diag, checkdata::TCARICHIELEMENTO& dest, bool conTorsione = false,
                             TCarichiElementoCA::TInviluppo* vi = nullptr) {
                checkdata::TListaCarichiSezione la;
                checkdata::GeneraCarichiSezioneDaInviluppo(c.Forma, diag.Min.Valori[0], diag.Max.Valori[0], z.Xtot,
                                                           conTorsione, p, la);
                for (auto& q : la)
                    q.M1 = -q.M1;
                if (vi)
                    *vi = InviluppoSezioneCA(la, diag);
                dest.push_back(std::move(la));
            };
            // The damage-limit stirrups carry the torque too, as at the
            // ultimate state: without it their torsion would read as no demand.
            if (rq.Sld)
                altri(z.DiagSld, out.Sld, torsione, &inv.Sld);
            if (o.VerTaglioC8) {
                if (pga) {
                    auto ls = pga->Sismici[indice];
                    for (auto& q : ls)
                        q.M1 = -q.M1;
                    out.Sis.push_back(std::move(ls));
                } else {
                    altri(z.DiagSluSis, out.Sis, false, &inv.SluSis);
                }
                if (rq.Sld && r.InviluppoBase == corlin::TV_SLV)
                    altri(z.DiagSldSis, out.SisSld, false, &inv.SldSis);
            }
            const checkdata::TInviluppoDiagAsta* sle[3] = {&z.DiagSleR, &z.DiagSleF, &z.DiagSleP};
            for (std::size_t k = 0; k < 3; ++k)
                if (rq.Sle[k])
                    altri(*sle[k], out.Sle[k], false, &inv.Sle[k]);
            out.Inviluppi.push_back(inv);
            ++indice;
        }
    }
    // The elastic forces with q = 1.5 limit a capacity-design shear as the
    // elastic envelope does outside the assessment.
    TagliEstremiCasiCA(out);
    if (out.Ascisse.empty())
        throw vantor::EMovra("Trave senza sezioni di verifica");
    out.FrecceMomento.pop_back();
    // A tie beam between footings carries the seismic tie force both ways.
    if (c.CollPlinti)
        if (const double F = SforzoCollegamentoCampata(c, r); F > 0)
            for (auto& l : out.Carichi)
                AggiungiCasiCollegamento(l, F);
    out.CaricoGravita = CaricoGravitaSismaCA(el, r);
    const float x0 = out.Ascisse.front();
    for (float& x : out.Ascisse)
        x -= x0;
    out.Luce = out.Ascisse.back();
    return out;
}

bool ResistenzaSldCA(TRisorseVerifica& r, bool esistente)
{
    if (r.PassoPGA || BloccoStatoLimiteCA(r) != 0)
        return false;
    const auto& dm = r.DatiModello();
    if (r.Modello.DatiGenModello.StrutturaDatiGenerali.Sito.ZonaSismica <= 0)
        return false;
    return checkdata::PreferenzeVerifiche().Sld.EseguiResistenza ||
           (dm.Normativa == vantor::TNormativa::DM2018 && dm.ClasseUso >= 3) || dm.ValutazionePGA || esistente;
}

namespace {

// Check sections of a column with their ultimate loads, from the foot up.
TCarichiElementoCA CarichiColonnaCA(checkdata::TColonna& c, TRisorseVerifica& r)
{
    auto& calc = r.Calcolo();
    auto& inv = r.Inviluppo();
    const auto& sef = *calc.GetPSefInput();
    checkdata::TElemsAsteVerif el;
    checkdata::RiempiElemsAsteVerifColonna(sef, checkdata::AsteModelloDaSef(r.Modello, sef), c.Aste, el);
    checkdata::TOpzioniSezioniColonna o;
    o.Richieste.Tipo = r.InviluppoBase;
    o.Richieste.CalcestruzzoArmato = true;
    const bool sld = ResistenzaSldCA(r, c.Esistente);
    const std::array<bool, 3> sle = {c.VerSle.Rt || c.VerSle.Rf, c.VerSle.Ft || c.VerSle.Ff,
                                     c.VerSle.Qt || c.VerSle.Qf};
    o.Richieste.Sld = sld;
    o.Richieste.Sismiche = checkdata::VerificaTaglioC8728Attiva(c.Forma);
    o.Richieste.SleR = sle[0], o.Richieste.SleF = sle[1], o.Richieste.SleP = sle[2];
    // The elastic envelope caps the capacity-design shear (NTC 2018 §7.4.4.2.1).
    corlin::TSpettro curvaElastica, curvaElasticaVerticale;
    if (checkdata::PreferenzeVerifiche().Slu.PilasCA.LimitaTaglioSpEl && r.InviluppoBase == corlin::TV_SLV) {
        curvaElastica = CurvaElasticaSLV(r.Modello);
        curvaElasticaVerticale = CurvaElasticaVerticaleSLV(r.Modello);
        o.Richieste.CurvaElastica = &curvaElastica;
        o.Richieste.CurvaElasticaVerticale = &curvaElasticaVerticale;
    }
    int conteggio = 5;
    checkdata::TVetSezVerAste m;
    const checkdata::TElemsAsteVerif elSef = el;
    checkdata::PreparaSezVerAsteColonna(o, conteggio, {}, c, el, inv, calc, m);
    checkdata::TOpzioniSollColonna os;
    os.TipoBase = r.InviluppoBase;
    os.VerifSoloTestaPiede = 0;
    os.EseguiResistenzaSld = sld;
    os.SleR = sle[0], os.SleF = sle[1], os.SleP = sle[2];
    os.Calc = &calc;
    os.Torsione.assign(static_cast<std::size_t>(std::max(el.Num, 1)), c.EseguiVerificaTorsione());
    checkdata::TColonnaSollecitazioni cs;
    cs.Nt = c.Nt, cs.PNt = c.PNt, cs.Np = c.Np, cs.PNp = c.PNp;
    cs.SpostaSollTesta = c.SpostaSollTesta, cs.SpostaSollPiede = c.SpostaSollPiede;
    cs.HMaxTraCaTesta = c.HMaxTraCaTesta, cs.HMaxTraCaPiede = c.HMaxTraCaPiede;
    cs.NodoPiedeFondazione = c.NodoPiedeFondazione;
    checkdata::TCarichiColonna carichi;
    // The capacity design of the nodes at its ends adds the moments each
    // end must resist (NTC 2018 §7.4.4.2.1).
    checkdata::CalcolaSollecitazioniColonna(&inv, &m, os, cs, el, NodiGerarchiaProgettoColonne(r), carichi);
    TCarichiElementoCA out;
    // The sections lie from the head down: the first is the head's.
    if (o.Richieste.CurvaElastica)
        TagliElasticiEstremiCA(m, out);
    std::vector<float> xs;
    for (const auto& riga : m)
        for (const auto& z : riga)
            xs.push_back(z.Xtot);
    if (xs.empty() || carichi.Slu.size() != xs.size())
        throw vantor::EMovra("Colonna senza sezioni di verifica");
    // The sections lie from the head down: the checkers take them foot first.
    const float xPiede = xs.back();
    for (std::size_t k = xs.size(); k-- > 0;) {
        out.Ascisse.push_back(xPiede - xs[k]);
        out.Carichi.push_back(carichi.Slu[k]);
    }
    out.Luce = out.Ascisse.back();
    // The further lists, in the same order; a list that does not cover every
    // section is not used (its check is not run rather than run on part).
    auto rovescia = [&](const checkdata::TCARICHIELEMENTO& l, bool chiesta) {
        checkdata::TCARICHIELEMENTO v;
        if (chiesta && l.size() == xs.size())
            v.assign(l.rbegin(), l.rend());
        return v;
    };
    out.Sld = rovescia(carichi.Sld, sld);
    out.Sle[0] = rovescia(carichi.SleR, sle[0]);
    out.Sle[1] = rovescia(carichi.SleF, sle[1]);
    out.Sle[2] = rovescia(carichi.SleP, sle[2]);
    if (o.Richieste.Sismiche) {
        out.Sis = CarichiSismiciColonnaCA(m);
        if (sld && r.InviluppoBase == corlin::TV_SLV)
            out.SisSld = CarichiSismiciColonnaCA(m, true);
    }
    // A step of the assessment checks each of its combinations on its own:
    // the bending, the shear (from the elastic forces with q = 1.5 when the
    // preferences ask for them) and the shear on the seismic combinations
    // alone. The forces stay those at the node (no move to the beams' face:
    // the larger moments).
    if (r.PassoPGA) {
        TOpzioniCarichiPGA op;
        op.Trave = false;
        op.Forma = c.Forma;
        op.Torsione = c.EseguiVerificaTorsione();
        op.PrimoPasso = r.PrimoPassoPGA;
        op.Sismiche = o.Richieste.Sismiche;
        op.PreferenzePGA = &r.PreferenzePGA();
        const bool camicia = !c.Mat_CA.SezComp && c.Mat_CA.V().Get<int32_t>(checkdata::TColonna_Mat_CA::Id_Cons) > 0;
        const auto pga = CarichiPassoPGA_CA(r.Modello, inv, calc, elSef, c.Aste, camicia, r.InviluppoBase,
                                            o.Richieste.FattorePiano, op, m);
        if (pga.Progetto.size() != xs.size())
            throw vantor::EMovra("Colonna senza sezioni di verifica");
        out.Carichi.assign(pga.Progetto.rbegin(), pga.Progetto.rend());
        // The sections lie from the head down: the head's first.
        out.Taglio = pga.Taglio;
        TagliEstremiCasiCA(out);
        std::reverse(out.Taglio.begin(), out.Taglio.end());
        if (o.Richieste.Sismiche)
            out.Sis.assign(pga.Sismici.rbegin(), pga.Sismici.rend());
    }
    return out;
}

// The design's tables run parallel, combination by combination: every list
// of a section is lengthened with empty combinations to the longest one
// (empty combinations are skipped by every check).
void PareggiaTabelleColonnaCA(std::vector<checkdata::TCARICHIELEMENTO*> tabelle)
{
    std::size_t nSez = 0;
    for (auto* t : tabelle)
        nSez = std::max(nSez, t->size());
    for (std::size_t s = 0; s < nSez; ++s) {
        std::size_t m = 0;
        for (auto* t : tabelle)
            if (s < t->size())
                m = std::max(m, (*t)[s].size());
        for (auto* t : tabelle)
            if (!t->empty() && s < t->size())
                (*t)[s].resize(m);
    }
}

// How many bars of the corner diameter the design lays: four on a
// rectangle; a tee, double tee, angle or cross one at every corner of its
// polygon of the bar axes and at every bend of an arm's tie.
int SpigoliArmaturaCA(const TInputProgettoPilastro& ip, const TArmaturaPilastro& a)
{
    if (a.DiamSpigoli == 0)
        return 0;
    switch (FormaTipologia(ip.Forma.Forma)) {
    case TFormaTipologia::aT:
    case TFormaTipologia::DoppioT:
    case TFormaTipologia::aL:
    case TFormaTipologia::Fondazione:
    case TFormaTipologia::aCroce: break;
    default: return 4;
    }
    const auto s = SezionePilastroDaArmatura(ip, a, ip.Copriferro);
    const auto z = static_cast<float>(checkdata::AsseBarraDaFaccia(ip.Copriferro, ip.DiamStaffe, a.DiamSpigoli));
    vantor::TVetPointS assi;
    if (!quarnet::PoligonoAssiBarrePil(s, z, assi))
        return 4;
    int spigoli = 0, lato1 = 0, lato2 = 0;
    quarnet::ContaBarrePilPoligonale(assi, a.NumLato1, a.NumLato2, spigoli, lato1, lato2);
    return spigoli;
}

TArmInSezTrasv RecordDaArmaturaCA(const TArmaturaPilastro& a, char forma, int spigoli)
{
    TArmInSezTrasv s;
    if (FormaTipologia(forma) == TFormaTipologia::Circolare) {
        s.NumFerriA1 = static_cast<uint8_t>(std::clamp(a.NumCirc, 0, 255));
        s.DiamA1 = a.DiamCirc;
        return s;
    }
    s.NumFerriA1 = static_cast<uint8_t>(a.DiamSpigoli > 0 ? std::clamp(spigoli, 0, 255) : 0);
    s.DiamA1 = a.DiamSpigoli;
    s.NumFerriContInf = s.NumFerriContSup = a.NumLato1;
    s.DiamCont = a.DiamLato1;
    s.NumFerriCD = 2 * a.NumLato2;
    s.DiamLaterali = a.DiamLato2;
    s.BracciX = a.BracciIntermedi1;
    s.BracciY = a.BracciIntermedi2;
    return s;
}

} // namespace

checkdata::TCARICHIELEMENTO CarichiSluColonna(checkdata::TColonna& c, TRisorseVerifica& r)
{
    return CarichiColonnaCA(c, r).Carichi;
}

namespace {

// The limit on the axial compression (NTC 2018 7.4.4.2.2.1, EN 1998-1
// 5.4.3.2.1(3)) under the largest ultimate compression of the column.
void SalvaSforzoNormaleColonnaCA(checkdata::TColonna& c, const TRisorseVerifica& r,
                                 const TInputProgettoPilastro& ip, const TCarichiElementoCA& car,
                                 const TMaterialiSezioneCA& mat)
{
    const auto& gen = r.Modello.DatiGenModello.StrutturaDatiGenerali;
    const char classe = r.Modello.DatiGenModello.getCodiceDuttilita();
    const bool dettagli = gen.Sito.ZonaSismica > 0 && gen.Codici.ComportamentoDissipativo != 0 &&
                          classe != 'N' && classe != 'L';
    float nMax = 0;
    for (const auto& l : car.Carichi)
        for (const auto& q : l)
            nMax = std::max(nMax, q.N);
    const float Ac = FormaTipologia(ip.Forma.Forma) == TFormaTipologia::Circolare
                         ? static_cast<float>(std::numbers::pi * ip.Forma.Raggio * ip.Forma.Raggio)
                         : AreaSezioneCalcestruzzo(ip.Forma, false);
    TDatiControllo_SfAxialNorm_Pil v{};
    uint8_t codice = 0, applicato = 0;
    VerificaSforzoNormaleNormalizzato(ip.Norma, classe, dettagli, Ac, nMax, static_cast<float>(mat.Slu.fcd), v,
                                      codice, applicato);
    const auto V = c.Mat_CA.V();
    for (std::size_t k = 0; k < v.size(); ++k)
        V.Set<float>(checkdata::TColonna_Mat_CA::Contr_Sf_Assiale_Norm + 4 * k, v[k]);
    const auto pf = c.Mat_CA.PreFle(0);
    pf.SetB(checkdata::TColonnaPreFleSLU::EsitoVerificaSlu + SlotPilastro::SforzoNormale, codice);
    pf.SetB(checkdata::TColonnaPreFleSLU::EsitoVerificaSlu + SlotPilastro::SforzoNormaleApplicato, applicato);
}

// Whether the column's foot is checked for its curvature ductility
// (NTC 2018 7.4.4.2.2.1): the lowest column of its line on the foundation,
// in a seismic zone, of a dissipative structure.
bool DuttilitaColonnaRichiestaCA(const checkdata::TColonna& c, const TRisorseVerifica& r)
{
    const auto& dg = r.Modello.DatiGenModello;
    const char classe = dg.getCodiceDuttilita();
    return c.EseguiDuttilita && dg.StrutturaDatiGenerali.Sito.ZonaSismica != 0 && classe != 'N' && classe != 'L';
}

// The curvature-ductility demand of both directions: the basic behaviour
// factors, the first periods of the SLV analysis and TC of its response curve.
TDomandaDuttilitaPilastro DomandaDuttilitaColonnaCA(TRisorseVerifica& r)
{
    const auto& dg = r.Modello.DatiGenModello;
    const auto& sito = dg.StrutturaDatiGenerali.Sito;
    TDomandaDuttilitaPilastro dom;
    auto q0 = [&](const nubrel::TDatiCalcoloQ& d, float q) { return d.q0 > 0 ? d.q0 : sito.q0 > 0 ? sito.q0 : q; };
    dom.q01 = q0(sito.DatiQX, sito.qX);
    dom.q02 = q0(sito.DatiQY, sito.qY);
    double Tx = 0, Ty = 0;
    r.Calcolo().getPrimiPeriodi(corlin::TV_SLV, Tx, Ty);
    std::array<nubrel::TSpettroSito, 4> sp;
    nubrel::TSpettroDM dm;
    dg.getValoriSpettro(false, true, 980.6, sp, dm);
    dom.T11 = static_cast<float>(Tx);
    dom.T12 = static_cast<float>(Ty);
    dom.TC = static_cast<float>(sp[0].TCOrizz);
    if (!(dom.q01 >= 1) || !(dom.q02 >= 1) || !(dom.T11 > 0) || !(dom.T12 > 0) || !(dom.TC > 0))
        throw vantor::EMovra("Fattore di struttura o periodi non disponibili per la verifica di duttilità del pilastro");
    return dom;
}

// The foot section's greatest and least ultimate compression (the least
// 0 when the foot is ever in tension).
void CompressioniPiedeColonnaCA(const TCarichiElementoCA& car, float& n1, float& n2)
{
    n1 = 0, n2 = std::numeric_limits<float>::max();
    for (const auto& q : car.Carichi.front()) {
        n1 = std::max(n1, q.N);
        n2 = std::min(n2, q.N);
    }
    if (!(n2 > 0))
        n2 = 0;
}

// The explicit check of the foot's curvature ductility with foot ties of
// diameter `dia` (mm), `bx` and `by` legs (those holding bars along x and
// along y) at spacing `passo` (mm): the confining pressure of the ties on
// the core within the outer bars' axes (EN 1998-1 5.4.3.2.2(8), the
// intermediate legs shortening the unconfined arches between held bars as
// the detailing check of the ties counts them), the concrete so confined.
TDatiVer_DuttilitaPil DuttilitaPiedeColonnaCA(const TInputProgettoPilastro& ip, const TRisultatoProgettoPilastro& rp,
                                              const TDomandaDuttilitaPilastro& dom, const TMaterialiSezioneCA& mat,
                                              const quarnet::TSezioneNew& sezione, float n1, float n2, float dia,
                                              int bx, int by, float passo)
{
    float xMin = 1e30f, xMax = -1e30f, yMin = 1e30f, yMax = -1e30f;
    for (const auto& f : sezione.Ferri)
        xMin = std::min(xMin, f.X), xMax = std::max(xMax, f.X), yMin = std::min(yMin, f.Y), yMax = std::max(yMax, f.Y);
    // N/mm² to daN/cm².
    double s2 = 0;
    if (dia > 0 && passo > 0 && xMax > xMin && yMax > yMin)
        s2 = 10.0 * PressioneConfinamentoStaffeRettangolo(10.0 * (xMax - xMin), 10.0 * (yMax - yMin), bx, by, dia,
                                                          passo, mat.fywd / 10.0);
    TDatiVer_DuttilitaPil out;
    const float gc = mat.Cls.GammaMc > 0 ? mat.Cls.GammaMc : 1.5f;
    VerificaDuttilitaPilastroCA(ip, rp, dom, static_cast<float>(mat.fck), gc, n1, n2, static_cast<float>(s2), out);
    return out;
}

// Curvature ductility of the critical section of a column at the
// foundation (NTC 2018 7.4.4.2.2.1, C7.4.4.2.2.1), the concrete confined
// by the ties of the foot block (EN 1998-1 5.4.3.2.2(8): the perimeter hoop
// holds the corner bars).
void SalvaDuttilitaColonnaCA(checkdata::TColonna& c, TRisorseVerifica& r, const TInputProgettoPilastro& ip,
                             const TRisultatoProgettoPilastro& rp, const TCarichiElementoCA& car,
                             const TMaterialiSezioneCA& mat, const quarnet::TSezioneNew& sezione)
{
    const auto pf = c.Mat_CA.PreFle(0);
    using PD = checkdata::TColonnaPreFleSLU;
    pf.Sotto<PD::MomResEstr - PD::VerDuttilita>(PD::VerDuttilita).Azzera();
    if (!DuttilitaColonnaRichiestaCA(c, r))
        return;
    const TDomandaDuttilitaPilastro dom = DomandaDuttilitaColonnaCA(r);
    float n1 = 0, n2 = 0;
    CompressioniPiedeColonnaCA(car, n1, n2);
    // The foot ties as the record keeps them: one diameter, the legs, the
    // last block's spacing.
    const auto st = checkdata::TStaffature::Leggi(c.Mat_CA.Taglio(0).data() + checkdata::TColonnaTaglioSLU::Staffe);
    const int ultimo = std::clamp(st.NumBlocchi, 1, 3) - 1;
    float passo = 0;
    std::memcpy(&passo, st.Sect[static_cast<std::size_t>(ultimo)].data(), sizeof passo);
    const TDatiVer_DuttilitaPil out =
        DuttilitaPiedeColonnaCA(ip, rp, dom, mat, sezione, n1, n2, st.Dia, st.NumBracci, st.NumBracciY, passo);
    // The record keeps the compression negative.
    using P = checkdata::TColonnaPreFleSLU;
    for (std::size_t k = 0; k < 6; ++k) {
        pf.Set<float>(P::VerDuttilita + 4 * k, k == 0 ? -out.Dir1[k] : out.Dir1[k]);
        pf.Set<float>(P::VerDuttilita + 24 + 4 * k, k == 0 ? -out.Dir2[k] : out.Dir2[k]);
    }
    pf.SetB(P::VerDuttilita + 48, 1);
    pf.Set<float>(P::VerDuttilita + 52, out.RapportoMin);
    pf.SetB(P::VerDuttilita + 56, out.Esito);
    pf.SetB(P::VerDuttilita + 57, out.Codice);
}

// The damage-limitation bending, service, instability, axial-force and
// ductility results of the design or re-check into the column's record.
void SalvaVerificheAggiuntiveColonnaCA(checkdata::TColonna& c, TRisorseVerifica& r, const TInputProgettoPilastro& ip,
                                       const TRisultatoProgettoPilastro& rp, const TCarichiElementoCA& car,
                                       const TMaterialiSezioneCA& mat, const quarnet::TSezioneNew& sezione)
{
    using P = checkdata::TColonnaPreFleSLU;
    const auto pf = c.Mat_CA.PreFle(0);
    const int nSez = static_cast<int>(car.Carichi.size());
    checkdata::TOpzioniSalvaColonna o;
    o.Luce = car.Luce;
    o.VerifSoloTestaPiede = 0;
    // SLD bending: the ultimate entries the section check wrote stay.
    if (ip.VerSld && static_cast<int>(rp.Sld.size()) == nSez && static_cast<int>(rp.Slu.size()) == nSez) {
        std::array<uint8_t, 840> ultimo;
        std::memcpy(ultimo.data(), pf.data() + P::ValResSezTrave, ultimo.size());
        checkdata::SalvaValResSezColonna({nSez}, {car.Luce}, rp.Slu, &rp.Sld, o, pf);
        std::memcpy(pf.data() + P::ValResSezTrave, ultimo.data(), ultimo.size());
    }
    // Service stresses and crack widths of the asked combinations.
    const auto sle = c.Mat_CA.SleB();
    sle.Azzera();
    checkdata::TOpzioniSleColonna os;
    os.Luce = car.Luce;
    os.VerifSoloTestaPiede = 0;
    std::array<checkdata::TVetTensioniSezione_SLE, 3> tens;
    std::array<checkdata::TVetFessurazione_SLE, 3> fess;
    for (std::size_t k = 0; k < 3; ++k) {
        for (const auto& e : rp.Tensioni[k])
            tens[k].push_back({e});
        for (const auto& e : rp.Fessure[k])
            fess[k].push_back({e});
    }
    os.Esegui = {ip.TensRare, ip.TensFrequenti, ip.TensQuasiPerm};
    if (ip.TensRare || ip.TensFrequenti || ip.TensQuasiPerm)
        checkdata::SalvaTensioniSleColonna({nSez}, {car.Luce}, tens, os, sle);
    os.Esegui = {ip.FessRare, ip.FessFrequenti, ip.FessQuasiPerm};
    if (ip.FessRare || ip.FessFrequenti || ip.FessQuasiPerm)
        checkdata::SalvaFessurazioniSleColonna({nSez}, {car.Luce}, fess, os, sle);
    // Instability: both directions, ten 4-byte fields each.
    pf.Sotto<P::DimVerInstabl>(P::VerInstabl).Azzera();
    if (rp.Codici[SlotPilastro::RichiestaInstabilita] != 0) {
        std::size_t o2 = P::VerInstabl;
        for (const auto* b : {&rp.Instabilita.Dir1, &rp.Instabilita.Dir2}) {
            const float v[8] = {b->MenoN, b->M2, b->M3, b->R4, b->R5, b->R6, b->Snellezza, b->SnellezzaLimite};
            for (std::size_t k = 0; k < 8; ++k)
                pf.Set<float>(o2 + 4 * k, v[k]);
            pf.SetB(o2 + 32, b->Esito);
            pf.Set<float>(o2 + 36, b->Rapporto);
            o2 += 40;
        }
    }
    SalvaSforzoNormaleColonnaCA(c, r, ip, car, mat);
    SalvaDuttilitaColonnaCA(c, r, ip, rp, car, mat, sezione);
}

// The failure texts of the checks the column's design adds to the member
// check (the normalised axial force, the curvature ductility of the foot,
// instability, service stresses and crack widths): each with its ratio and
// its load case (instability: the axial force it was checked under).
void MotiviVerificheAggiuntiveColonnaCA(const checkdata::TColonna& c, const TRisultatoProgettoPilastro& rp,
                                        const TCarichiElementoCA& car, const std::string& stato,
                                        std::vector<std::string>& motivi)
{
    using P = checkdata::TColonnaPreFleSLU;
    const auto pf = c.Mat_CA.PreFle(0);
    // The case of the largest compression, of the column or of its foot.
    auto casoNMax = [&](bool soloPiede) {
        std::string t;
        float nMax = -std::numeric_limits<float>::max();
        const std::size_t n = soloPiede ? std::min<std::size_t>(1, car.Carichi.size()) : car.Carichi.size();
        for (std::size_t k = 0; k < n; ++k)
            for (std::size_t i = 0; i < car.Carichi[k].size(); ++i)
                if (car.Carichi[k][i].N > nMax) {
                    nMax = car.Carichi[k][i].N;
                    const int caso =
                        car.Carichi[k][i].Ordinale > 0 ? car.Carichi[k][i].Ordinale : static_cast<int>(i) + 1;
                    t = TestoCasoColonnaCA(stato, caso, static_cast<int>(k), car.Ascisse);
                }
        return t;
    };
    if (pf.CodiceSlu(SlotPilastro::SforzoNormale) != 0)
        motivi.push_back("Sforzo normale normalizzato oltre il limite (NTC 2018 §7.4.4.2.2.1, EN 1998-1 5.4.3.2.1): "
                         "rapporto Nlim/NEd " +
                         CifreColonnaCA(
                             c.Mat_CA.V().Get<float>(checkdata::TColonna_Mat_CA::Contr_Sf_Assiale_Norm + 20)) +
                         casoNMax(false));
    if (pf.Bool(P::VerDuttilita + 48) && !pf.Bool(P::VerDuttilita + 56))
        motivi.push_back("Duttilità in curvatura della sezione al piede non soddisfatta: rapporto capacità/domanda " +
                         CifreColonnaCA(pf.Get<float>(P::VerDuttilita + 52)) + " con lo sforzo normale massimo" +
                         casoNMax(true));
    if (rp.Codici[SlotPilastro::Instabilita] != 0)
        for (int d = 1; d <= 2; ++d) {
            const auto& b = d == 1 ? rp.Instabilita.Dir1 : rp.Instabilita.Dir2;
            if (b.Rapporto < 1)
                motivi.push_back("Instabilità non soddisfatta in direzione " + std::to_string(d) + " (snellezza " +
                                 CifreColonnaCA(b.Snellezza, 1) + "): rapporto " + CifreColonnaCA(b.Rapporto) +
                                 ", sforzo normale di calcolo " + CifreColonnaCA(std::fabs(b.MenoN), 0) + " daN");
        }
    const char* combinazioni[3] = {"SLE rara", "SLE frequente", "SLE quasi permanente"};
    for (std::size_t k = 0; k < 3; ++k) {
        const int slotT = SlotPilastro::TensRare + static_cast<int>(k);
        const int slotF = SlotPilastro::FessRare + static_cast<int>(k);
        // The section and entry with the least ratio.
        auto peggiore = [&](const auto& lista, const char* cosa) {
            double rMin = std::numeric_limits<double>::max();
            std::string caso;
            for (std::size_t s = 0; s < lista.size(); ++s)
                if (lista[s].Combinazione > 0 && lista[s].Rapporto < rMin) {
                    rMin = lista[s].Rapporto;
                    caso = TestoCasoColonnaCA(combinazioni[k], lista[s].Combinazione, static_cast<int>(s), car.Ascisse);
                }
            if (rMin < std::numeric_limits<double>::max())
                motivi.push_back(std::string(cosa) + " (" + combinazioni[k] + ") oltre il limite: rapporto " +
                                 CifreColonnaCA(rMin) + caso);
        };
        if (pf.CodiceSlu(slotT) != 0)
            peggiore(rp.Tensioni[k], "Tensioni di esercizio");
        if (pf.CodiceSlu(slotF) != 0)
            peggiore(rp.Fessure[k], "Ampiezza delle fessure");
    }
}

// Design strengths of a concrete and of a bar steel of the model's tables
// (daN/cm²), as MaterialiSezioneCA takes them; 0 for a number outside them
// or a material without strength.
double FcdMaterialeCA(const nubrel::TInputMovra& m, int n)
{
    if (n < 1 || n > vantor2::NumMaterialiPerTipo)
        return 0;
    const auto& cls = m.EditorMateriali.Cls(n);
    const double gc = cls.GammaMc > 0 ? cls.GammaMc : 1.5;
    const double acc = cls.AlfaCC > 0 ? cls.AlfaCC : 0.85;
    return cls.fck > 0 ? acc * cls.fck / gc : 0.0;
}
double FydMaterialeCA(const nubrel::TInputMovra& m, int n)
{
    if (n < 1 || n > vantor2::NumMaterialiPerTipo)
        return 0;
    const auto& a = m.EditorMateriali.AcciaioArm(n);
    return a.fyk > 0 && a.GammaS > 0 ? a.fyk / a.GammaS : 0.0;
}

// The check sections' positions along a column's strengthening, which
// runs from the head (0) to the foot (100), in percent.
std::vector<double> PosizioniRinforzoColonnaCA(const TDatiColonnaCA& in)
{
    const std::size_t n = in.Carichi.size();
    const auto asc = detail::AscisseSezioniCA(in.Ascisse, n, in.Luce);
    std::vector<double> P(n, 0.0);
    for (std::size_t k = 0; k < n; ++k)
        P[k] = in.Luce > 0 ? 100.0 * (1.0 - asc[k] / in.Luce) : 0.0;
    return P;
}

// The strengthening record of a column's first model member, or none.
std::optional<nubrel::TRecordFrp> RecordRinforzoColonnaCA(const checkdata::TColonna& c, const nubrel::TInputMovra& m)
{
    if (c.Aste.Conta() < 1 || c.Aste.Id.size() < 2)
        return std::nullopt;
    const int g = c.Aste.Id[1].Glob;
    if (g < 1 || g > m.GestioneAste.getNumElemsGlob())
        return std::nullopt;
    const auto asta = m.GestioneAste.getAstaGlob(g);
    if (asta.IdFrp < 1 || asta.IdFrp > m.GestioneFrp.Conta())
        return std::nullopt;
    return m.GestioneFrp.GetFrp(asta.IdFrp);
}

checkdata::TRinforzoAsta RinforzoAstaColonnaCA(const nubrel::TRecordFrp& rec)
{
    checkdata::TRinforzoAsta ra;
    std::copy_n(rec.Byte.data(), std::min(ra.B.size(), nubrel::TRecordFrp::Dimensione), ra.B.begin());
    return ra;
}

// A reinforced-concrete jacket of the column's section type (kind 15,
// rectangles): one monolithic section with the jacket's bars and the two
// concretes weighted by area, its resisting moments cut by FattoreCamiciaCA
// (Circolare 2019 C8.7.4.2.1). The existing bars stay where the section
// has them; the jacket's ties lie at `copCamicia` (clear cover) from its
// faces. True when the section type has one.
bool VerificaPilastroEsistenteRingrosso(const nubrel::TInputMovra& m, const vantor2::TSezione& sez,
                                        const TMaterialiSezioneCA& mat, float copCamicia, TDatiColonnaCA& in,
                                        quarnet::TMaterialiSLU& base)
{
    if (FormaTipologia(sez.Forma) != TFormaTipologia::Rettangolare)
        return false;
    const auto& cons = m.EditorConsolidamenti;
    for (int k = 1; k <= std::min<int>(sez.NumConsolidamenti, 10); ++k) {
        const int i = sez.Consolidamenti[k] - 1; // the section keeps type numbers from 1
        if (i < 0 || i >= cons.Conta())
            continue;
        const auto& cr = cons.Tipo(i);
        if (cr.Vuoto() || cr.Tipo == 0)
            continue;
        // A strengthening the section cannot take (a foundation or floor
        // kind on a rectangle): checking the column without it would pass
        // a member whose built section is another.
        const auto sc = CalcolaSezioneConsolidataCA(cr, sez, copCamicia,
                                                    m.DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri[3], 0, 0);
        if (sc.Esito != EsitoConsolidataOk)
            throw ENonVerificabile(sc.Messaggio + ": pilastro non verificabile");
        if (cr.Tipo != ConsolidamentoCamiciaPilastro)
            continue;
        // The jacket's concrete and steel (its own numbers), else the column's.
        double fcdJ = FcdMaterialeCA(m, cr.B[8]), fydJ = FydMaterialeCA(m, cr.B[9]);
        if (!(fcdJ > 0))
            fcdJ = mat.Slu.fcd;
        if (!(fydJ > 0))
            fydJ = mat.Slu.fyd;
        const auto& barre = sc.Ferri;
        const auto j = SezionePilastroIncamiciato(in.Sezione, sez.D[1], sez.D[2], cr.R[1], cr.R[2], barre,
                                                  fydJ / mat.Slu.fyd, mat.Slu.fcd, fcdJ);
        if (!j.Valido)
            continue;
        in.SezioneFlessione = j.Sezione;
        base.fcd = j.fc;
        in.FattoreMomenti = FattoreCamiciaCA;
        return true;
    }
    return false;
}

// The member carries FRP wraps or bands (class 0, column kinds 1 and 2) of
// an FRP of the model's table: they work in shear (CNR-DT 200 R1/2013
// 4.3.3) whether or not they confine a check section's concrete.
bool FrpColonnaCA(const nubrel::TInputMovra& m, const nubrel::TRecordFrp& rec)
{
    const int nf = rec.Materiale();
    return rec.Classe() == 0 && (rec.TipoElemento() == 1 || rec.TipoElemento() == 2) && nf >= 1 &&
           nf <= vantor2::NumMaterialiPerTipo && m.EditorMateriali.Frp(nf).Efd > 0;
}

// FRP wraps (class 0, column kinds 1 and 2) confine the concrete of the
// check sections their zones cover (CNR-DT 200 R1/2013 4.5.2-4.5.3: fccd
// and εccu where the effective pressure reaches 0.05 fcd). True when some
// section is confined.
bool VerificaPilastroEsistenteFRP(const nubrel::TInputMovra& m, const nubrel::TRecordFrp& rec,
                                  const vantor2::TSezione& sez, const TMaterialiSezioneCA& mat, const TDatiColonnaCA& in,
                                  const quarnet::TMaterialiSLU& base, std::vector<quarnet::TMaterialiSLU>& mats)
{
    if (!FrpColonnaCA(m, rec))
        return false;
    const auto frp = MaterialeFrpModello(m.EditorMateriali.Frp(rec.Materiale()));
    const auto cf = CalcestruzzoFrpValutazione(m, sez.NumMateriale, mat.fck);
    const auto ra = RinforzoAstaColonnaCA(rec);
    const bool cerchio = FormaTipologia(sez.Forma) == TFormaTipologia::Circolare;
    checkdata::TInfoTipoTrave info;
    info.Valori[0] = info.Valori[4] = sez.D[1];
    info.Valori[2] = cerchio ? sez.D[1] : sez.D[2];
    const auto P = PosizioniRinforzoColonnaCA(in);
    bool applicato = false;
    for (std::size_t k = 0; k < P.size() && k < mats.size(); ++k) {
        const auto cz = checkdata::CalcolaConfinamentoFRPPilastro(true, cerchio ? 'C' : 'R', ra, info, in.Luce, P[k],
                                                                  frp, cf, base.fcd, base.eps_cu * 1000,
                                                                  base.eps_ud * 1000);
        if (cz.ZonaPresente && !cz.NonConfinato && cz.Valido) {
            mats[k] = MaterialiConfinati(base, cz.Resistenza, cz.EpsPerMille);
            applicato = true;
        }
    }
    return applicato;
}

// A steel jacket of angles and battens (class 1, kind 2) confines the
// concrete of the zones it covers (Circolare 2019 C8.7.4.2.2, the law of
// the strapped sections); its angles, not carried through the floors, add
// nothing to the end sections' bending. True when some section is confined.
bool VerificaPilastroEsistenteIncamiciatura(const nubrel::TInputMovra& m, const nubrel::TRecordFrp& rec,
                                            const checkdata::TColonna& c, const vantor2::TSezione& sez,
                                            const TDatiColonnaCA& in, const quarnet::TMaterialiSLU& base,
                                            std::vector<quarnet::TMaterialiSLU>& mats)
{
    const int nf = rec.Materiale();
    if (rec.Classe() != 1 || rec.TipoElemento() != 2 ||
        FormaTipologia(sez.Forma) != TFormaTipologia::Rettangolare || nf < 1 ||
        nf > vantor2::NumMaterialiPerTipo)
        return false;
    const double fy = m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, nf).fk;
    if (!(fy > 0))
        return false;
    const auto ra = RinforzoAstaColonnaCA(rec);
    checkdata::TInfoTipoTrave info;
    info.Valori[0] = info.Valori[4] = sez.D[1];
    info.Valori[2] = sez.D[2];
    const double libera = c.Luce - c.HMaxTraCaTesta > 0 ? c.Luce - c.HMaxTraCaTesta : c.Luce;
    const auto P = PosizioniRinforzoColonnaCA(in);
    bool applicato = false;
    for (std::size_t k = 0; k < P.size() && k < mats.size(); ++k) {
        checkdata::TSezioneRinforzataPilastro sr;
        checkdata::TBarreEquivalentiRinforzo eq;
        checkdata::CalcolaSezioneRinforzataPilastro(ra, true, P[k], info, true, base.fcd, base.eps_cu * 1000, fy,
                                                    libera, sr, eq);
        if (sr.Resistenza > base.fcd * (1 + 1e-6)) {
            mats[k] = MaterialiConfinati(base, sr.Resistenza, sr.DeformazioneUltima * 1000);
            applicato = true;
        }
    }
    return applicato;
}

// Steel straps (class 2, kind 6) round a rectangular column confine the
// concrete of the check sections their zones cover and, with their corner
// angles anchored, add the angles' equivalent bars there (Circolare 2019
// C8.7.4.2.2, the law of the strapped sections). True when some section
// changes.
bool VerificaPilastroEsistenteCAM(const nubrel::TInputMovra& m, const nubrel::TRecordFrp& rec,
                                  const checkdata::TColonna& c, const vantor2::TSezione& sez, TDatiColonnaCA& in,
                                  const quarnet::TMaterialiSLU& base, std::vector<quarnet::TMaterialiSLU>& mats)
{
    const int nf = rec.Materiale();
    if (rec.Classe() != 2 || FormaTipologia(sez.Forma) != TFormaTipologia::Rettangolare || nf < 1 ||
        nf > vantor2::NumMaterialiPerTipo)
        return false;
    const auto& acc = m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, nf);
    const double libera = c.Luce - c.HMaxTraCaTesta > 0 ? c.Luce - c.HMaxTraCaTesta : c.Luce;
    const quarnet::TSezioneNew& sezione = in.SezioneFlessione.Poligoni.empty() ? in.Sezione : in.SezioneFlessione;
    TPilastroNastriCA n;
    if (!SezioniPilastroNastri(RinforzoAstaColonnaCA(rec), PosizioniRinforzoColonnaCA(in), sez.D[1], sez.D[2],
                               sezione, base, acc.fk, acc.fk2, libera, n))
        return false;
    for (std::size_t k = 0; k < mats.size() && k < n.Materiali.size(); ++k)
        if (n.Materiali[k].fcd > mats[k].fcd)
            mats[k] = n.Materiali[k];
    in.SezioniFlessione = std::move(n.Sezioni);
    return true;
}

// An existing column whose bars are given and that carries a strengthening
// has its bending checked on the strengthened section: a concrete jacket of
// its section type, and the FRP wrap or the steel jacket of its first
// member, or its steel straps. The shear keeps the existing section and
// ties. Returns what was applied: 1 concrete jacket, 2 FRP wrap, 4 steel
// jacket, 8 steel straps (or-ed), 0 nothing.
int RinforzoColonnaCA(const checkdata::TColonna& c, const TRisorseVerifica& r, const vantor2::TSezione& sez,
                      const TMaterialiSezioneCA& mat, float copCamicia, TDatiColonnaCA& in)
{
    const auto& m = r.Modello;
    int applicato = 0;
    quarnet::TMaterialiSLU base = in.Materiali;
    if (VerificaPilastroEsistenteRingrosso(m, sez, mat, copCamicia, in, base))
        applicato |= 1;
    std::vector<quarnet::TMaterialiSLU> mats(in.Carichi.size(), base);
    if (const auto rec = RecordRinforzoColonnaCA(c, m)) {
        if (VerificaPilastroEsistenteFRP(m, *rec, sez, mat, in, base, mats))
            applicato |= 2;
        if (VerificaPilastroEsistenteIncamiciatura(m, *rec, c, sez, in, base, mats))
            applicato |= 4;
        if (VerificaPilastroEsistenteCAM(m, *rec, c, sez, in, base, mats))
            applicato |= 8;
    }
    if (applicato != 0)
        in.MaterialiSezioni = std::move(mats);
    return applicato;
}

} // namespace

namespace {

// The arms that carry the shear of each direction of a tee, double tee or
// cross: those that run the whole depth of the direction (the web across
// the flanges for V1, the flanges for V2; the two arms of a cross).
void AnimeTaglioColonnaCA(const TFormaCLS& f, TDatiColonnaCA& in)
{
    const float H = f.AltezzaTotale();
    switch (FormaTipologia(f.Forma)) {
    case TFormaTipologia::aT:
    case TFormaTipologia::Fondazione:
        in.AnimeV1 = {{f.B, H}};
        in.AnimeV2 = {{f.HSup, f.SbSupSx + f.B + f.SbSupDx}};
        break;
    case TFormaTipologia::DoppioT:
        in.AnimeV1 = {{f.B, H}};
        in.AnimeV2 = {{f.HSup, f.SbSupSx + f.B + f.SbSupDx}};
        if (f.HInf > 0)
            in.AnimeV2.push_back({f.HInf, f.SbInfSx + f.B + f.SbInfDx});
        break;
    case TFormaTipologia::aCroce:
        in.AnimeV1 = {{f.B, H}};
        in.AnimeV2 = {{f.HMed, f.SbSupSx + f.B + f.SbSupDx}};
        break;
    default:
        return;
    }
    in.BracciV1 = 2 * static_cast<int>(in.AnimeV1.size());
    in.BracciV2 = 2 * static_cast<int>(in.AnimeV2.size());
}

} // namespace

float AsseFerriColonnaCA(const quarnet::TSezioneNew& s)
{
    if (s.Ferri.empty())
        return 0;
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    for (const auto& p : s.Poligoni)
        for (const auto& v : p.Vertici)
            x0 = std::min(x0, v.X), x1 = std::max(x1, v.X), y0 = std::min(y0, v.Y), y1 = std::max(y1, v.Y);
    if (!(x1 > x0) || !(y1 > y0))
        return 0;
    float fx0 = 1e30f, fx1 = -1e30f, fy0 = 1e30f, fy1 = -1e30f;
    for (const auto& f : s.Ferri)
        fx0 = std::min(fx0, f.X), fx1 = std::max(fx1, f.X), fy0 = std::min(fy0, f.Y), fy1 = std::max(fy1, f.Y);
    return std::max({fx0 - x0, x1 - fx1, fy0 - y0, y1 - fy1, 0.0f});
}

namespace {

// The ductility letter of the model and whether the detailing of
// dissipative members binds a new member of storey `piano` (see
// DettagliSismiciColonnaCA).
TDettagliSismiciColonnaCA DettagliSismiciPianoCA(const nubrel::TInputMovra& m, int piano, bool esistente)
{
    const auto& dg = m.DatiGenModello;
    const auto& gen = dg.StrutturaDatiGenerali;
    const bool eurocodici = gen.Codici.Normativa == vantor::TNormativa::Eurocodici;
    checkdata::TDatiRegime reg;
    reg.ComportamentoDissipativo = gen.Codici.ComportamentoDissipativo;
    reg.ClasseDuttilita = gen.Codici.ClasseDuttilita;
    reg.CodiceNorma = gen.Codici.Normativa;
    reg.Valutazione = checkdata::ValutazionePGAModello(m);
    TDettagliSismiciColonnaCA d;
    d.Classe = dg.getCodiceDuttilita();
    // An assessed or existing member is checked as it stands: the detailing
    // binds the members being designed.
    const bool nuova = !reg.Valutazione && !esistente;
    const bool dissipativa = gen.Sito.ZonaSismica > 0 && checkdata::RegimeDissipativoPiano(reg, piano, true) > 0;
    const bool classe = eurocodici ? d.Classe == 'M' || d.Classe == 'H' : d.Classe == 'A' || d.Classe == 'B';
    // The codes before 2008 set no detailing of dissipative members by
    // ductility class: their members keep the ordinary rules.
    const auto n = gen.Codici.Normativa;
    const bool codice = eurocodici || n == vantor::TNormativa::DM2008 || n == vantor::TNormativa::DM2018;
    d.Dettagli = nuova && dissipativa && classe && codice;
    if (eurocodici && !d.Dettagli)
        d.Classe = 'L';
    return d;
}

} // namespace

TDettagliSismiciColonnaCA DettagliSismiciColonnaCA(const nubrel::TInputMovra& m, const checkdata::TColonna& c)
{
    return DettagliSismiciPianoCA(m, c.Piano, c.Esistente);
}

TDettagliSismiciColonnaCA DettagliSismiciCampataCA(const nubrel::TInputMovra& m, const checkdata::TCampata& c)
{
    auto d = DettagliSismiciPianoCA(m, c.Piano, c.Esistente);
    // A foundation beam is no dissipative member (its actions come from the
    // structure above).
    d.Dettagli = d.Dettagli && FormaTipologia(c.Forma) != TFormaTipologia::Fondazione;
    return d;
}

int ClasseDuttilitaVerificaCA(const TDettagliSismiciColonnaCA& d, const checkdata::TDatiGerarchiaElemento& g)
{
    const auto n = g.CodiceNorma;
    const bool codice =
        n == vantor::TNormativa::Eurocodici || n == vantor::TNormativa::DM2008 || n == vantor::TNormativa::DM2018;
    if (codice && d.Dettagli) {
        if (d.Classe == 'A' || d.Classe == 'H')
            return 1;
        if (d.Classe == 'B' || d.Classe == 'M')
            return 2;
    }
    return g.Attiva ? g.ClasseDuttilita : 0;
}

bool VerificaColonnaCAModello(checkdata::TColonna& c, TRisorseVerifica& r)
{
    RichiediStatiLimiteCA(r);
    RichiediAsteCAValutazione(r);
    // At SLC or SLD of an assessment the column is checked on that limit
    // state's envelope with the bars and ties of its ultimate blocks (given,
    // or those the SLV check found), into that limit state's blocks alone.
    const int ls = BloccoStatoLimiteCA(r);
    const bool slv = ls == 0;
    const auto& sez = r.Modello.EditorTipologie.Tipologia(c.Tipologia);
    const TFormaCLS formaCls = FormaColonnaDaTipologia(sez);
    const char forma = formaCls.Forma;
    // Bars and ties found on site (the rebar input of the first member, where
    // it counts): the column is assessed with them at every limit state, in
    // their steel, never designed.
    TFerriRilevati rilevati;
    const bool conRilevati = c.Aste.Conta() >= 1 &&
                             LeggiFerriRilevati(r.Modello, c.Aste.Id[1].LocPia, c.Aste.Id[1].LocNum, rilevati);
    const auto mat = MaterialiSezioneCA(r.Modello, c.Tipologia, c.Piano, true, conRilevati ? rilevati.Acciaio : 0);
    const auto car = CarichiColonnaCA(c, r);
    auto& pref = checkdata::PreferenzeVerifiche();
    const auto& pp = PrefPianoCA(pref, c.Piano);

    TInputProgettoPilastro ip;
    ip.Forma = formaCls;
    ip.Tratti = {car.Luce > 0 ? car.Luce : c.Luce};
    ip.Copriferro = c.Cop > 0 ? c.Cop : 3;
    if (slv)
        if (auto avviso = checkdata::AvvisoCopriferroModello(r.Modello.DatiGenModello.StrutturaDatiGenerali,
                                                             ip.Copriferro, false, mat.fck);
            !avviso.empty())
            r.Avvisi.push_back(std::move(avviso));
    ip.DiamMin = DiametroPrefCA(pp.b[prefs::piano::Pil_CA_Lon_Fi_Min], 14);
    ip.DiamMax = std::max(ip.DiamMin, DiametroPrefCA(pp.b[prefs::piano::Pil_CA_Lon_Fi_Max], 24));
    ip.DiamStaffe = static_cast<uint8_t>(DiametroPrefCA(pp.b[prefs::piano::Pil_CA_Sta_Fi_Min], 8));
    ip.Mat.Slu = mat.Slu;
    ip.Mat.fcdSld = mat.Slu.fcd;
    ip.Mat.fydSld = mat.Slu.fyd;
    ip.Mat.Ec = mat.Ec;
    ip.Mat.Cls = mat.Cls;
    ip.Slu = car.Carichi;
    const auto& dg = r.Modello.DatiGenModello;
    const auto& gen = dg.StrutturaDatiGenerali;
    const vantor::TNormativa norma = gen.Codici.Normativa;
    if (norma <= vantor::TNormativa::Eurocodici || norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018)
        ip.Norma = norma;
    const auto dettagli = DettagliSismiciColonnaCA(r.Modello, c);
    ip.Classe = dettagli.Classe;
    ip.DettagliSismici = dettagli.Dettagli;
    // Damage limitation and service, each as asked (see CarichiColonnaCA).
    ip.VerSld = !car.Sld.empty();
    ip.Sld = car.Sld;
    ip.Rare = car.Sle[0];
    ip.Frequenti = car.Sle[1];
    ip.QuasiPermanenti = car.Sle[2];
    ip.TensRare = c.VerSle.Rt && !ip.Rare.empty();
    ip.FessRare = c.VerSle.Rf && !ip.Rare.empty();
    ip.TensFrequenti = c.VerSle.Ft && !ip.Frequenti.empty();
    ip.FessFrequenti = c.VerSle.Ff && !ip.Frequenti.empty();
    ip.TensQuasiPerm = c.VerSle.Qt && !ip.QuasiPermanenti.empty();
    ip.FessQuasiPerm = c.VerSle.Qf && !ip.QuasiPermanenti.empty();
    if (!slv) {
        // Damage limitation from the ultimate bars and the service states
        // belong to the SLV run.
        ip.VerSld = false;
        ip.Sld.clear();
        ip.TensRare = ip.FessRare = ip.TensFrequenti = ip.FessFrequenti = ip.TensQuasiPerm = ip.FessQuasiPerm = false;
    }
    {
        // Stress limits (NTC 2018 4.1.2.2.5: 0.60 fck characteristic, 0.45 fck
        // quasi-permanent, 0.80 fyk) as the preferences' factors give them,
        // and the crack widths allowed.
        const auto& pc = pref.Sle.PilasCA;
        const checkdata::TPreferenzeVerificheSlePilasCond* cond[3] = {&pc.Rara, &pc.Freq, &pc.Perm};
        const int nAcc = conRilevati && rilevati.Acciaio >= 1 && rilevati.Acciaio <= vantor2::NumMaterialiPerTipo
                             ? rilevati.Acciaio
                         : pp.b[prefs::piano::Pil_CA_Lon_Mat] >= 1 && pp.b[prefs::piano::Pil_CA_Lon_Mat] <= vantor2::NumMaterialiPerTipo
                             ? pp.b[prefs::piano::Pil_CA_Lon_Mat]
                             : sez.NumMateriale2;
        for (std::size_t k = 0; k < 3; ++k) {
            ip.LimiteCls[k] = static_cast<float>(dg.getTensLimCLS(0, sez.NumMateriale, cond[k]->CoefTensLimCLS));
            ip.LimiteAcciaio[k] = static_cast<float>(dg.getTensLimACC(1, nAcc, cond[k]->CoefTensLimACC));
            ip.LimiteApertura[k] = cond[k]->AmpiezzaMax;
        }
        const bool tens[3] = {ip.TensRare, ip.TensFrequenti, ip.TensQuasiPerm};
        const bool fess[3] = {ip.FessRare, ip.FessFrequenti, ip.FessQuasiPerm};
        for (std::size_t k = 0; k < 3; ++k) {
            if (tens[k] && !(ip.LimiteCls[k] > 0 && ip.LimiteAcciaio[k] > 0))
                throw vantor::EMovra("Tensioni limite di esercizio dei pilastri non valide: controllare i coefficienti "
                                     "delle preferenze di verifica");
            if (fess[k] && !(ip.LimiteApertura[k] > 0))
                throw vantor::EMovra("Ampiezza massima delle fessure dei pilastri non valida: controllare le "
                                     "preferenze di verifica");
        }
        if (gen.Materiali.CoeffOmogeneizzazione > 0)
            ip.nOmog = static_cast<float>(gen.Materiali.CoeffOmogeneizzazione);
    }
    // Instability of every column under the limit-state codes, over its
    // clear length: l0 = L braced (both ends at most pinned), 2 L sway. It
    // checks the bars the design found; it does not design them.
    ip.Controventato = gen.Opzioni.Controventata != 0;
    const bool instabilita = ip.Norma == vantor::TNormativa::DM2008 || ip.Norma == vantor::TNormativa::DM2018 ||
                             ip.Norma == vantor::TNormativa::Eurocodici;
    ip.RichiestaInstabilita = false;
    ip.Estremi.Ec = static_cast<float>(mat.Ec);
    ip.Estremi.L0Dir1 = ip.Estremi.L0Dir2 = (ip.Controventato ? 1.0f : 2.0f) * ip.Tratti.front();
    if (instabilita && !(mat.Ec > 0))
        throw vantor::EMovra("Modulo elastico del calcestruzzo non valido per la verifica di stabilità dei pilastri");
    PareggiaTabelleColonnaCA({&ip.Slu, &ip.Sld, &ip.Rare, &ip.Frequenti, &ip.QuasiPermanenti});

    // Ties the user gave (edited in the result window) are checked block by
    // block as they are, not designed; the shapes whose arms carry the shear
    // keep a closed tie of two legs per arm.
    auto staffeDate = slv ? StaffeDateColonnaCA(c) : StaffeColonnaCA(c);
    const std::string chiColonna =
        "del pilastro del filo " + std::to_string(c.Filo) + ", piano " + std::to_string(c.Piano);
    if (conRilevati)
        staffeDate = StaffeFerriRilevatiCA(rilevati, chiColonna);
    // At a step of the PGA assessment the ties are the building's, those
    // the plain run left in the record: checked as they are, never designed
    // denser at the step's larger action; a column without them is not
    // assessed, and not passed.
    const uint8_t marcaStaffe = MarcaStaffeColonnaCA(c);
    const bool staffeCorsa = r.PassoPGA && !conRilevati;
    if (staffeCorsa) {
        staffeDate = StaffeCorsaColonnaCA(c);
        // Unmarked: those the plain run left in a record it kept.
        if (!staffeDate)
            staffeDate = StaffeColonnaCA(c);
    }
    // The bars lie inside the column's own ties: the user's (or, at SLC and
    // SLD, those of the ultimate run), else first the storey's least tie and,
    // when the shear design below needs a thicker one, the bending laid and
    // checked once more inside it (a lever arm of the thinner tie overstates
    // the resisting moments).
    if (staffeDate && staffeDate->Diametro > 0)
        ip.DiamStaffe = static_cast<uint8_t>(std::lround(staffeDate->Diametro));
    // Bars given in the record are checked; otherwise they are designed and
    // stored in the record.
    auto pf = c.Mat_CA.PreFle(0);
    std::array<TArmInSezTrasv, 3> dati;
    for (std::size_t s = 0; s < 3; ++s)
        dati[s] = TArmInSezTrasv::Leggi(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * s);
    bool date = dati[1].NumFerriA1 > 0 && dati[1].DiamA1 > 0;
    float asseRilevate = 0; // cm, the surveyed bars' axes from the faces
    if (conRilevati) {
        const bool circ = FormaTipologia(forma) == TFormaTipologia::Circolare;
        if (!circ && FormaTipologia(forma) != TFormaTipologia::Rettangolare)
            throw vantor::EMovra("Armature rilevate " + chiColonna + ": la verifica con le barre rilevate è "
                                 "disponibile per le sezioni rettangolari e circolari, verifica non eseguita");
        TGruppiFerriRilevati g;
        dati.fill(ColonnaDaFerriRilevati(rilevati, circ, circ ? 2 * formaCls.Raggio : formaCls.B, formaCls.H,
                                         chiColonna, &g));
        date = true;
        // The bars' axes where the survey puts them: the cover that lays the
        // corner bars there, the farthest from the faces of the four (the
        // shorter lever arm).
        const float b = circ ? 2 * formaCls.Raggio : formaCls.B, h = circ ? b : formaCls.H;
        const float asse = AsseColonnaFerriRilevati(rilevati, circ, b, h, g);
        asseRilevate = asse;
        ip.Copriferro = CopriferroColonnaFerriRilevati(rilevati, asse, dati[1].DiamA1);
        ip.CopriferroDaDurabilita = false;
    }
    // A step of the PGA assessment checks the bars the plain run left in
    // the record (brought into the step's records when they were made),
    // never bars designed at the step's forces: without them the column
    // cannot be assessed, and is not passed. So too without its ties.
    if (!date && r.PassoPGA)
        throw ENonVerificabile(TestoSenzaBarreCorsaColonna);
    if (staffeCorsa && !staffeDate)
        throw ENonVerificabile(TestoSenzaStaffeCorsaColonna);
    // An existing column, its concrete or steel from tests or its bars those
    // the assessment puts in: its given bars are assessed as built, without
    // the code's minima of new columns; designed ones keep them (the safe
    // side).
    ip.SenzaMinimi = (c.Esistente || FerriComeCostruitiCA(r.Modello, c.Aste)) && date;
    // A concrete jacket's ties lie at the model's column cover from its
    // faces, where its section detail draws them: the existing bars' axis
    // distance (surveyed) or clear cover (designed) is no cover of the jacket.
    const float copCamicia = CopriferroConsolidamento(r.Modello, sez, false);
    TRisultatoProgettoPilastro rp;
    quarnet::TSezioneNew sezione;
    TDatiColonnaCA in;
    TEsitoColonnaCA out;
    int rinforzo = 0;
    bool ok = false;
    float diamStaffeMin = 0; // mm, the least tie of the second pass
    // Designed ties, the foot checked for its curvature ductility, and the
    // preferences asking the design to reach it.
    const uint8_t tipoDuttilita = pref.Varie.TipoVerificaDuttilita;
    const bool progettaDuttilita = slv && !staffeDate && (tipoDuttilita == 2 || tipoDuttilita == 3) &&
                                   FormaTipologia(forma) != TFormaTipologia::Circolare &&
                                   DuttilitaColonnaRichiestaCA(c, r);
    TDomandaDuttilitaPilastro domanda;
    float nPiede1 = 0, nPiede2 = 0;
    if (progettaDuttilita) {
        domanda = DomandaDuttilitaColonnaCA(r);
        CompressioniPiedeColonnaCA(car, nPiede1, nPiede2);
    }
    for (int passata = 0; passata < 2; ++passata) {
        rp = TRisultatoProgettoPilastro{};
        in = TDatiColonnaCA{};
        out = TEsitoColonnaCA{};
        if (date) {
            // Given bars (or those a former run designed): checked again with
            // every rule of the design, the code's least and greatest steel
            // included, so that a second run reaches the first one's outcome.
            for (std::size_t s = 0; s < 3; ++s)
                rp.Armature[s] = ArmaturaDaRecordCA(dati[s], forma);
            RicalcolaVerifichePilastroCA(ip, rp);
            rp.Progettato = true;
        } else {
            ProgettaArmaturaPilastroCA(ip, rp);
        }
        if (instabilita)
            VerificaInstabilitaArmaturaPilastroCA(ip, rp);
        sezione = rp.Sezione;

        in.Sezione = sezione;
        in.Diametro = FormaTipologia(forma) == TFormaTipologia::Circolare ? sez.D[1] : 0.0f;
        // The checker takes the section about its centroid: the middle of the
        // rectangle's outline.
        CentraSezionePilastro(in.Sezione);
        in.Materiali = mat.Slu;
        in.fywd = static_cast<float>(mat.fywd);
        in.fcdFragile = static_cast<float>(mat.fcdFragile);
        in.fydFragile = static_cast<float>(mat.fydFragile);
        in.fywdFragile = static_cast<float>(mat.fywdFragile);
        in.Ascisse = car.Ascisse;
        in.Carichi = car.Carichi;
        in.CarichiTaglio = car.Taglio;
        in.CarichiSld = slv ? car.Sld : checkdata::TCARICHIELEMENTO{};
        in.StatoLimite = r.InviluppoBase;
        in.Sismica = gen.Sito.ZonaSismica > 0;
        in.Luce = car.Luce;
        in.Sismico = DatiTaglioSismicoCA(r.Modello, c.Forma, c.TipoElementoPGA != 0, c.VerCapDefQ);
        in.Sismico.Attiva = in.Sismico.Attiva && CombinazioniSismichePresentiCA(r.Inviluppo(), r.InviluppoBase);
        in.Sismico.Carichi = car.Sis;
        if (slv && in.Sismico.Attiva && !in.CarichiSld.empty() && CombinazioniSismichePresentiCA(r.Inviluppo(), corlin::TV_SLD))
            in.Sismico.CarichiSld = car.SisSld;
        const auto g = checkdata::DatiGerarchiaElemento(r.Modello, pref, false, false, false);
        in.Norma = g.CodiceNorma;
        in.ClasseDuttilita = ClasseDuttilitaVerificaCA(dettagli, g);
        in.Gerarchia = g.Attiva && r.InviluppoBase == 0;
        in.TaglioElasticoV1 = car.TaglioElasticoV1, in.TaglioElasticoV2 = car.TaglioElasticoV2;
        in.Torsione = c.EseguiVerificaTorsione();
        // The bars the design set aside for torsion (its bending checked on the rest).
        in.AreaLongTorsione = rp.AreaTorsioneAssorbita;
        in.Staffe.DiamMin = static_cast<float>(DiametroPrefCA(pp.b[prefs::piano::Pil_CA_Sta_Fi_Min], 8));
        in.Staffe.DiamMax = std::max(in.Staffe.DiamMin,
                                     static_cast<float>(DiametroPrefCA(pp.b[prefs::piano::Pil_CA_Sta_Fi_Max], 10)));
        // The second pass keeps at least the tie the first one designed (the
        // bars now lie inside it).
        in.Staffe.DiamMin = std::min(std::max(in.Staffe.DiamMin, diamStaffeMin), in.Staffe.DiamMax);
        // The storey's spacing limits of designed ties (cm, the step in mm),
        // the defaults for a value out of range.
        {
            const uint8_t sMin = pp.b[prefs::piano::Pil_CA_Sta_Dist_Min], sMax = pp.b[prefs::piano::Pil_CA_Sta_Dist_Max];
            const uint8_t inc = pp.b[prefs::piano::Pil_CA_Sta_Inc];
            if (sMin >= 3 && sMin <= 30)
                in.Staffe.PassoMin = sMin * 10.0f;
            if (sMax * 10.0f >= in.Staffe.PassoMin && sMax <= 50)
                in.Staffe.PassoMax = sMax * 10.0f;
            if (inc >= 5 && inc <= 100)
                in.Staffe.PassoStep = inc;
        }
        if (staffeDate) {
            in.DiamStaffe = static_cast<float>(staffeDate->Diametro);
            in.BracciV1 = std::max(staffeDate->Bracci, 2);
            in.BracciV2 = std::max(staffeDate->BracciY, 2);
            for (std::size_t k = 0; k < 3; ++k)
                in.PassiStaffe[k] = staffeDate->Passi[k];
            // The user's block lengths are checked as they are.
            if (staffeDate->LunghezzeDate)
                in.LunghezzeStaffe = staffeDate->Lunghezze;
            in.Staffe.DiamMin = in.Staffe.DiamMax = in.DiamStaffe;
        }
        // A strengthened column is checked on its strengthened section, whether
        // its bars are given or were just designed (the design sizes them on the
        // existing section alone, on the safe side).
        rinforzo = RinforzoColonnaCA(c, r, sez, mat, copCamicia, in);
        AnimeTaglioColonnaCA(ip.Forma, in);
        DatiConfinamentoColonnaModello(c, r, rinforzo, in);
        // "Incrementa confinamento" and "Ottimizza progettazione": designed
        // ties of the foot are sized for its explicit ductility check too.
        if (progettaDuttilita)
            in.DuttilitaPiede = [&](float diam, float passo, int bx, int by) {
                return checkdata::FlagSuperata(DuttilitaPiedeColonnaCA(ip, rp, domanda, mat, in.Sezione, nPiede1,
                                                                       nPiede2, diam, bx, by, passo)
                                                   .Esito);
            };
        if (staffeDate && staffeDate->LunghezzeDate && !staffeCorsa) {
            // The user's head and foot blocks against the critical length the
            // check lays (NTC 2018 §7.4.6.1.2): refused before anything is
            // written, the column named.
            float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
            for (const auto& p : in.Sezione.Poligoni)
                for (const auto& v : p.Vertici)
                    x0 = std::min(x0, v.X), x1 = std::max(x1, v.X), y0 = std::min(y0, v.Y), y1 = std::max(y1, v.Y);
            const float lcr = LunghezzaCriticaColonnaCA(in.Norma, std::max(x1 - x0, y1 - y0), in.Luce,
                                                        in.ClasseDuttilita);
            if (in.Luce > 2.0f * lcr)
                ControllaZoneCriticheCA(*staffeDate, lcr, in.Luce, chiColonna, "NTC 2018 §7.4.6.1.2", true);
        }
        ok = VerificaColonnaCA(in, c, out);
        if (out.EsitoSezione != quarnet::EsitoSezioneOk)
            throw vantor::EMovra(out.Messaggio.empty() ? TestoEsitoElementoCA(out.EsitoSezione) : out.Messaggio);
        if (staffeDate || passata > 0)
            break;
        float diaStaffe = 0;
        for (int k = 0; k < out.NumBlocchi; ++k)
            diaStaffe = std::max(diaStaffe, out.Blocchi[static_cast<std::size_t>(k)].Diam);
        if (!(diaStaffe > ip.DiamStaffe + 0.5f))
            break;
        ip.DiamStaffe = static_cast<uint8_t>(std::lround(diaStaffe));
        diamStaffeMin = static_cast<float>(ip.DiamStaffe);
    }
    std::vector<std::string> motivi = out.Motivi;
    // The checker rewrote the ties' block: they stay the user's. Their
    // strength checked, the code's detailing of their spacing is too.
    uint8_t codiceDettagli = 0;
    if (staffeCorsa)
        RimettiMarcaStaffeColonnaCA(c, marcaStaffe);
    if (staffeDate && slv && !staffeCorsa) {
        SegnaStaffeDateColonnaCA(c, staffeDate->LunghezzeDate);
        TDettagliStaffeCA dt;
        dt.ClasseDuttilita = in.ClasseDuttilita;
        float fxMin = 1e30f, fxMax = -1e30f, fyMin = 1e30f, fyMax = -1e30f, dMin = 1e30f, dMax = 0;
        for (const auto& f : in.Sezione.Ferri) {
            fxMin = std::min(fxMin, f.X), fxMax = std::max(fxMax, f.X);
            fyMin = std::min(fyMin, f.Y), fyMax = std::max(fyMax, f.Y);
            dMin = std::min(dMin, static_cast<float>(f.Diam)), dMax = std::max(dMax, static_cast<float>(f.Diam));
        }
        if (dMax > 0) {
            dt.DiamLongMin = dMin;
            // The core to the ties' axes: they wrap the outer bars.
            dt.NucleoMin = 10.0 * std::min(fxMax - fxMin, fyMax - fyMin) + dMax + in.DiamStaffe;
        }
        // An existing column's ties, or those found on site, are assessed
        // as built: their strength only.
        if (const auto dopo = StaffeColonnaCA(c); dopo && !c.Esistente && !conRilevati)
            codiceDettagli = CodiceDettagliStaffeColonnaCA(dt, *dopo);
        if (codiceDettagli != 0) {
            const auto t = c.Mat_CA.Taglio(0);
            if (t.B(checkdata::TColonnaTaglioSLU::EsitoVerificaTaglio) == 0)
                t.SetB(checkdata::TColonnaTaglioSLU::EsitoVerificaTaglio, codiceDettagli);
            ok = false;
        }
    }
    // The bars and the codes of the design go into the record.
    pf = c.Mat_CA.PreFle(ls);
    for (std::size_t s = 0; s < 3; ++s) {
        auto d = date ? dati[s] : RecordDaArmaturaCA(rp.Armature[s], forma, SpigoliArmaturaCA(ip, rp.Armature[s]));
        d.AreaTorsione = rp.AreaTorsione; // the torsion steel the bars hold first
        std::memcpy(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * s, &d, 96);
    }
    for (std::size_t k = 1; k < rp.Codici.size(); ++k)
        if (rp.Codici[k] != 0 && pf.CodiceSlu(static_cast<int>(k)) == 0)
            pf.SetB(checkdata::TColonnaPreFleSLU::EsitoVerificaSlu + k, rp.Codici[k]);
    // Service, SLD from the ultimate bars, axial-force limit and ductility
    // are results of the SLV run.
    if (slv)
        SalvaVerificheAggiuntiveColonnaCA(c, r, ip, rp, car, mat, in.Sezione);
    SalvaRinforzoSezioniColonnaCA(in, rinforzo, c.Mat_CA.PreFle(ls).data());
    // FRP wraps or bands too weak to confine (effective pressure below
    // 0.05 fcd, CNR-DT 200 R1/2013 4.5.3) leave the bending alone but still
    // carry shear: the record names them and keeps their shear.
    const auto recFrp = RecordRinforzoColonnaCA(c, r.Modello);
    const int segno = rinforzo | (recFrp && FrpColonnaCA(r.Modello, *recFrp) ? 2 : 0);
    SegnaRinforzoColonnaCA(segno, (segno & 14) != 0 ? r.Modello.GestioneAste.getAstaGlob(c.Aste.Id[1].Glob).IdFrp : 0,
                           c.Mat_CA.Taglio(ls).data());
    // Their lever arm 0.9 d is the bars' own: d from the axes of the bars
    // checked (designed or surveyed), never from the clear cover.
    const float asseTaglio = conRilevati ? asseRilevate : AsseFerriColonnaCA(in.Sezione);
    const float copTaglio = asseTaglio > 0 ? asseTaglio : ip.Copriferro;
    if ((segno & 2) != 0)
        SalvaTaglioFrpColonnaModello(r.Modello, c, sez, mat.fck, copTaglio, in, out, c.Mat_CA.Taglio(ls).data());
    // A steel jacket or steel straps work in shear whether or not they
    // confine the concrete of a check section.
    SalvaTaglioAcciaioColonnaModello(r.Modello, c, sez, copTaglio, in, out, c.Mat_CA.Taglio(ls).data());
    // The bars must also keep within the code's least and greatest steel
    // (the design marks the breach and goes on): a column that needs more
    // than the greatest steel is not satisfied.
    // At a step of the PGA assessment the column holds or fails on this
    // limit state's blocks alone: another state's block, failed at an
    // earlier step, is not this state's failure.
    if (!rp.Progettato || !c.EsitoVerifiche(true, false, r.PassoPGA ? ls : -1) || codiceDettagli != 0) {
        ok = false;
        c.EsitoVerifica = checkdata::EV_KO;
    }
    // The log names each failed check with its ratio and load case.
    if (!ok) {
        if (slv)
            MotiviVerificheAggiuntiveColonnaCA(c, rp, car, in.Sismica ? "SLV" : "SLU", motivi);
        for (auto& m : motivi)
            r.Messaggi.push_back(std::move(m));
    }
    // The joints' hierarchy reads the least end moments beside the record,
    // sealed with the bending results the record now holds.
    if (slv && c.Aste.Conta() >= 1) {
        if (r.ScritturaAlSalvataggio)
            TrattieniMomentiMinimiPilastro(c.Aste.Id[1].Glob, c.Mat_CA.PreFle(0), out.MomentiMinimi);
        else
            RegistraMomentiMinimiPilastro(c.Aste.Id[1].Glob, c.Mat_CA.PreFle(0), out.MomentiMinimi);
    }
    return ok;
}

float CaricoGravitaCampataCA(checkdata::TCampata& c, TRisorseVerifica& r)
{
    return CarichiCampataCA(c, r).CaricoGravita;
}

TCasiUltimiColonnaCA CasiUltimiColonnaCA(checkdata::TColonna& c, TRisorseVerifica& r)
{
    RichiediStatiLimiteCA(r);
    auto car = CarichiColonnaCA(c, r);
    return {std::move(car.Ascisse), std::move(car.Carichi)};
}

TCasiUltimiColonnaCA CasiUltimiCampataCA(checkdata::TCampata& c, TRisorseVerifica& r)
{
    RichiediStatiLimiteCA(r);
    auto car = CarichiCampataCA(c, r);
    return {std::move(car.Ascisse), std::move(car.Carichi)};
}

void RegistraVerificatoriCA(TRegistroVerificatori& reg)
{
    reg.RegistraColonna(TTipoColonnaVerifica::CA, VerificaColonnaCAModello);
    // Spans above the foundations only: foundation beams rest on the soil
    // and have their own checker (UVerificaFondazioni.h).
    reg.RegistraCampataElevazione(checkdata::MatCA, VerificaCampataCAModello);
}

} // namespace checks
