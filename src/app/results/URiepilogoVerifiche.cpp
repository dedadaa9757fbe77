#include "app/results/URiepilogoVerifiche.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>
#include <memory>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/floors/UVerificaSolai.h"
#include "checks/floors/UVoceVerSolaio.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/members/UVerificaColonnaComposta.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "prefs/UCampiPiano.h"
#include "report/results/URelazione_Calcolo.h"
#include "platform/vantor2/Tipologie.h"

namespace app {

namespace {

float F32Riep(const uint8_t* p, std::size_t off)
{
    float v;
    std::memcpy(&v, p + off, sizeof v);
    return v;
}

// Resisting-value entries of the three check sections: 140 bytes each, the
// section's bending safety ratio at byte 24.
constexpr std::size_t DimValResRiep = 140, OffCoeffSicRiep = 24;

// The bending safety ratios of the three check sections into the summary
// (family `f` and, for a span, its elevation or foundation twin `gemella`);
// returns the least of them.
template <class B>
float AssegnaTreSezioniRiep(const B& blocco, std::size_t off, report::TStatiLimite& r, report::TFamigliaRiepilogo f,
                            int gemella, report::TStatoLimiteRiepilogo s, bool saltaMezzo = false)
{
    float m = report::TStatiLimite::NessunCoefficiente;
    for (std::size_t i = 0; i < 3; ++i) {
        if (saltaMezzo && i == 1)
            continue;
        const float c = blocco.template Get<float>(off + i * DimValResRiep + OffCoeffSicRiep);
        r.AssegnaVerifica(f, s, report::VR_FlessComp, c);
        if (gemella >= 0)
            r.AssegnaVerifica(static_cast<report::TFamigliaRiepilogo>(gemella), s, report::VR_FlessComp, c);
        // A NaN must not pass: it is kept as the least.
        m = std::isnan(c) || std::isnan(m) ? std::numeric_limits<float>::quiet_NaN() : std::min(m, c);
    }
    return m;
}

// The element's own stored outcome: passed (with or without its drawing),
// failed, or never checked.
report::TEsitoElementoRiepilogo EsitoRecordRiep(uint8_t esito)
{
    switch (esito) {
    case checkdata::EV_OK:
    case checkdata::EV_OKNOGRAF:
        return report::ER_Superato;
    case checkdata::EV_KO:
        return report::ER_NonSuperato;
    default:
        return report::ER_NonEseguito;
    }
}

// One element counted in its family (and in the twin family of a span).
void ContaRiep(report::TStatiLimite& r, report::TFamigliaRiepilogo f, int gemella, report::TStatoLimiteRiepilogo s,
               report::TEsitoElementoRiepilogo e)
{
    r.EsitiStati[static_cast<std::size_t>(f)][static_cast<std::size_t>(s)].Conta(e);
    if (gemella >= 0)
        r.EsitiStati[static_cast<std::size_t>(gemella)][static_cast<std::size_t>(s)].Conta(e);
}
void ContaTotaleRiep(report::TStatiLimite& r, report::TFamigliaRiepilogo f, int gemella, uint8_t esito)
{
    r.Esiti[static_cast<std::size_t>(f)].Conta(EsitoRecordRiep(esito));
    if (gemella >= 0)
        r.Esiti[static_cast<std::size_t>(gemella)].Conta(EsitoRecordRiep(esito));
}

// Ultimate-state codes of a shear block (shear, torsion, both, capacity
// design shear) or its damage-state ones: all zero when satisfied.
template <class T>
bool CodiciTaglioRiep(const T& t, bool danno)
{
    if (!t.Bool(T::Eseguita))
        return true;
    const std::size_t slu[] = {T::EsitoVerificaTaglio, T::EsitoVerificaTorsione, T::EsitoVerificaTagTors,
                               T::EsitoVerificaTaglio_Sis};
    const std::size_t sld[] = {T::EsitoVerificaTaglio_sld, T::EsitoVerificaTorsione_sld, T::EsitoVerificaTagTors_sld,
                               T::EsitoVerificaTaglio_sld_Sis};
    for (std::size_t o : danno ? sld : slu)
        if (t.B(o) != 0)
            return false;
    return true;
}

// The confinement of the critical zones that the ultimate shear block
// keeps (56 bytes: run flag, the terms, for a column α·ω_wd at 36, the
// demand 30·μφ·νd·εsy,d·bc/b0 − 0.035 at 40 and their ratio at 44; the
// outcome at 48). A check that ran and failed fails the element at SLV
// whatever its bending and shear gave. A column's ratio, where its demand
// was computed, goes to the SLV ductility cell; a span's block keeps the
// spacing and reinforcement rules instead, no ratio. True when the check
// did not run or passed.
template <class T>
bool DuttilitaDettagliRiep(const T& tg, report::TStatiLimite& r, report::TFamigliaRiepilogo f, int gemella,
                           bool rapporto)
{
    using namespace report;
    constexpr std::size_t o = T::VerDuttilita;
    if (!tg.Bool(o))
        return true;
    if (rapporto) {
        const float domanda = tg.template Get<float>(o + 40), s = tg.template Get<float>(o + 44);
        if (domanda > 0 && std::isfinite(s)) {
            r.AssegnaVerifica(f, SR_SLV, VR_Duttilita, s);
            if (gemella >= 0)
                r.AssegnaVerifica(static_cast<TFamigliaRiepilogo>(gemella), SR_SLV, VR_Duttilita, s);
        }
    }
    return tg.Bool(o + 48);
}

// Whether the critical-zone confinement ran: a member whose only check it
// was has been checked at SLV all the same, and its outcome is that one.
template <class T>
bool ConfinamentoEseguitoRiep(const T& tg)
{
    return tg.Bool(T::VerDuttilita);
}

// One serviceability combination of a span: checked when its stresses,
// cracking or deflection ran; satisfied when none of them exceeded.
report::TEsitoElementoRiepilogo EsitoSleCampataRiep(const checkdata::TCampataSLErfq& k)
{
    using K = checkdata::TCampataSLErfq;
    const bool tens = k.Bool(K::Tens_Eseguita), fess = k.Bool(K::Fess_Eseguita), defo = k.Bool(K::Defo_Eseguita);
    if (!tens && !fess && !defo)
        return report::ER_NonEseguito;
    bool ok = true;
    for (int ind = 0; ind < 3; ++ind) {
        if (tens && !k.Tens_EsitoVerifica(ind))
            ok = false;
        if (fess && !k.Fess_EsitoVerifica(ind))
            ok = false;
    }
    if (defo && k.B(K::Defo) != 0)
        ok = false;
    return ok ? report::ER_Superato : report::ER_NonSuperato;
}

// Shear, torsion and shear with torsion of a member with stirrups, block by
// block (at most three stirrup zones, 212 bytes each): the shear ratio of
// each direction the check computed (36 along the first, 40 along the
// second), the seismic (capacity design) shear ratio of the block record
// when the check wrote one, the torsion ratio (61) of the zones that carry
// a torque (65) and, where the Italian codes ask for it (NTC 2018 (4.1.40)),
// their shear-torsion ratio (170). All at SLV, the state the shear record
// holds its ratios for.
template <class T>
void AssegnaTaglioTorsioneRiep(const T& tg, report::TStatiLimite& r, report::TFamigliaRiepilogo f, int gemella,
                               bool taglioTorsione)
{
    using namespace report;
    if (!tg.Bool(T::Eseguita))
        return;
    auto assegna = [&](TVerificaRiepilogo v, float c) {
        r.AssegnaVerifica(f, SR_SLV, v, c);
        if (gemella >= 0)
            r.AssegnaVerifica(static_cast<TFamigliaRiepilogo>(gemella), SR_SLV, v, c);
    };
    const auto st = checkdata::TStaffature::Leggi(tg.data() + T::Staffe);
    const int n = std::clamp(st.NumBlocchi, 0, 3);
    auto campo = [&](int b, std::size_t off) {
        float v;
        std::memcpy(&v, st.Sect[static_cast<std::size_t>(b)].data() + off, sizeof v);
        return v;
    };
    for (int b = 0; b < n; ++b) {
        if (st.CalcoloX)
            assegna(VR_Taglio, campo(b, 36));
        if (st.CalcoloZ)
            assegna(VR_Taglio, campo(b, 40));
        if (campo(b, 65) > 0) {
            assegna(VR_Torsione, campo(b, 61));
            if (taglioTorsione)
                assegna(VR_TaglioTorsione, campo(b, 170));
        }
    }
    if (const float sis = tg.template Get<float>(T::CoefSicTaglio_Sis); n > 0 && sis > 0)
        assegna(VR_TaglioSis, sis);
}

// The serviceability factors of a span per combination: the stresses of
// its three sections (40-byte entries, factor at 28), their cracking
// (28-byte entries, factor at 20) and the deflection's factor, each where
// its check ran.
void AssegnaSleCampataRiep(const checkdata::TCampataSLE& sle, report::TStatiLimite& r, report::TFamigliaRiepilogo f,
                           int gemella)
{
    using namespace report;
    using K = checkdata::TCampataSLErfq;
    for (int cmb = 0; cmb < 3; ++cmb) {
        const auto k = sle.Comb(cmb);
        const auto s = static_cast<TStatoLimiteRiepilogo>(SR_SLERara + cmb);
        auto assegna = [&](TVerificaRiepilogo v, float c) {
            r.AssegnaVerifica(f, s, v, c);
            if (gemella >= 0)
                r.AssegnaVerifica(static_cast<TFamigliaRiepilogo>(gemella), s, v, c);
        };
        for (std::size_t j = 0; j < 3; ++j) {
            if (k.Bool(K::Tens_Eseguita))
                assegna(VR_TensEser, k.Get<float>(K::Tensioni + 40 * j + 28));
            if (k.Bool(K::Fess_Eseguita))
                assegna(VR_Fess, k.Get<float>(K::Fessurazione + 28 * j + 20));
        }
        if (k.Bool(K::Defo_Eseguita))
            assegna(VR_Deform, k.Get<float>(K::Defo + 9));
    }
}

// The serviceability factors of a column per combination (characteristic,
// frequent, quasi-permanent), where the combination's check ran (its flag
// byte heads the combination's block): the stresses of the sections the
// check wrote (40-byte entries, factor at 28) and their cracking (28-byte
// entries, factor at 20).
void AssegnaSleColonnaRiep(const checkdata::TColonnaSLE& sle, report::TStatiLimite& r)
{
    using namespace report;
    using S = checkdata::TColonnaSLE;
    for (std::size_t cmb = 0; cmb < 3; ++cmb) {
        const auto s = static_cast<TStatoLimiteRiepilogo>(SR_SLERara + static_cast<int>(cmb));
        for (const bool fess : {false, true}) {
            const std::size_t blocco = fess ? S::Fessurazioni + S::DimFess * cmb : S::Tensioni + S::DimTens * cmb;
            if (!sle.Bool(blocco))
                continue;
            for (int j = 0; j < 3; ++j)
                if (sle.SezioneScritta(fess, cmb, j))
                    r.AssegnaVerifica(FR_PilastroCA, s, fess ? VR_Fess : VR_TensEser,
                                      sle.Get<float>(blocco + 1 + (fess ? 28 : 40) * static_cast<std::size_t>(j) +
                                                     (fess ? 20 : 28)));
        }
    }
}

// The chord-rotation (deformation capacity) factors of a member's ends
// that the assessment wrote: a block of a run flag, its outcome, then
// 52-byte entries (end e, plane p at 2e + p, factor at 24); a span has one
// plane, a column two. The ultimate chord rotation of the life-safety
// block goes to SLV, of the collapse block to SLC; the rotation at yield of
// the damage block (else of the life-safety block, as earlier runs kept it)
// to SLD, of the collapse block to SLO.
template <class P, class M>
void AssegnaDuttilitaRiep(const M& ca, report::TStatiLimite& r, report::TFamigliaRiepilogo f, int gemella, int piani)
{
    using namespace report;
    auto assegna = [&](const auto& pf, std::size_t base, TStatoLimiteRiepilogo s) {
        if (!pf.Bool(base))
            return false;
        for (std::size_t e = 0; e < 2; ++e)
            for (std::size_t q = 0; q < static_cast<std::size_t>(piani); ++q) {
                const float c = pf.template Get<float>(base + 2 + 52 * (2 * e + q) + 24);
                r.AssegnaVerifica(f, s, VR_Duttilita, c);
                if (gemella >= 0)
                    r.AssegnaVerifica(static_cast<TFamigliaRiepilogo>(gemella), s, VR_Duttilita, c);
            }
        return true;
    };
    assegna(ca.PreFle(0), P::VerCapDefDs, SR_SLV);
    assegna(ca.PreFle(1), P::VerCapDefDs, SR_SLC);
    if (!assegna(ca.PreFle(2), P::VerCapDefDl, SR_SLD))
        assegna(ca.PreFle(0), P::VerCapDefDl, SR_SLD);
    assegna(ca.PreFle(1), P::VerCapDefDl, SR_SLO);
}

// A column's buckling factors of both directions (two 40-byte halves): a
// direction without compression, or less slender than its limit, needs no
// check and gives none.
void AssegnaStabilitaRiep(const checkdata::TColonnaPreFleSLU& pf, report::TStatiLimite& r)
{
    using P = checkdata::TColonnaPreFleSLU;
    if (!pf.Bool(P::Eseguita))
        return;
    for (std::size_t d = 0; d < 2; ++d) {
        const std::size_t o = P::VerInstabl + 40 * d;
        const float nsd = pf.Get<float>(o), lambda = pf.Get<float>(o + 24), lim = pf.Get<float>(o + 28);
        if (nsd < 0 && !(lim > lambda))
            r.AssegnaVerifica(report::FR_PilastroCA, report::SR_SLV, report::VR_StabEl, pf.Get<float>(o + 36));
    }
}

// The Italian codes ask for the strut's shear-torsion interaction.
bool TaglioTorsioneRiep(const nubrel::TInputMovra& m)
{
    const auto n = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    return n == vantor::TNormativa::DM2008 || n == vantor::TNormativa::DM2018;
}

bool TravataFondazioneRiep(const nubrel::TInputMovra& m, const checkdata::TCampata& c)
{
    // The kind of the section type decides; a type the model no longer has
    // falls back to the span's own shape.
    if (c.Tipologia >= 1 && c.Tipologia <= m.EditorTipologie.numTipologie())
        return m.EditorTipologie.eFondazione(c.Tipologia) || vantor2::FormaTipologia(m.EditorTipologie.Tipologia(c.Tipologia).Forma) == vantor2::TFormaTipologia::Fondazione;
    return vantor2::FormaTipologia(c.Forma) == vantor2::TFormaTipologia::Fondazione;
}

// Steel and timber members: each block that ran (ultimate at SLV, collapse
// at SLC, damage limit at SLD) into the cells of its kinds and counted at
// its state. The member checks keep demand over capacity (Sd/Rd, 1 or less
// satisfied); the summary keeps capacity over demand, so each ratio goes in
// as Rd/Sd (10000 when nothing acts, as the floors keep it). Steel: the
// section's resistance (bending with axial force), the member's stability
// and its deformability; timber: bending (normal stresses), shear,
// stability (a beam's lateral-torsional buckling, a column's buckling) and
// deformability. A block is passed when the check counted no failure.
float CoefDaRapportoRiep(float sdSuRd) { return sdSuRd > 0 ? 1.0f / sdSuRd : 10000.0f; }

// One block of a steel or timber member: each check that ran (its flag,
// its Sd/Rd) into the cell of its kind, the block counted at its state.
template <class Uscita, class Voce>
void AssegnaBloccoMembraturaRiep(const Uscita& u, std::initializer_list<Voce> voci, report::TFamigliaRiepilogo fam,
                                 report::TStatoLimiteRiepilogo st, report::TStatiLimite& r)
{
    using namespace report;
    float minimo = TStatiLimite::NessunCoefficiente;
    bool eseguito = false;
    for (const auto& [flag, rapporto, v] : voci) {
        if (u.template Get<uint8_t>(flag) == 0)
            continue;
        const float c = CoefDaRapportoRiep(u.template Get<float>(rapporto));
        r.AssegnaVerifica(fam, st, v, c);
        minimo = std::isnan(c) || std::isnan(minimo) ? std::numeric_limits<float>::quiet_NaN() : std::min(minimo, c);
        eseguito = true;
    }
    ContaRiep(r, fam, -1, st, EsitoDaCoefficienteRiepilogo(eseguito, minimo, u.Superata()));
}

void AssegnaAcciaioRiep(const checkdata::TCampata_MatAcciaioCarp& me, report::TFamigliaRiepilogo fam,
                        report::TStatiLimite& r)
{
    using namespace report;
    using O = quarnet::TPontar_Output;
    const std::pair<const checkdata::TCampataColonnaMeSlu*, TStatoLimiteRiepilogo> blocchi[] = {
        {&me.Slu, SR_SLV}, {&me.Slc, SR_SLC}, {&me.Sld, SR_SLD}};
    for (const auto& [b, st] : blocchi)
        if (b->Eseguita)
            AssegnaBloccoMembraturaRiep(b->Output,
                                        {std::tuple{O::OffResistenzaEseguita, O::OffRapportoResistenza, VR_FlessComp},
                                         std::tuple{O::OffStabilitaEseguita, O::OffRapportoStabilita, VR_StabEl},
                                         std::tuple{O::OffDeformabilitaEseguita, O::OffRapportoDeformabilita,
                                                    VR_Deform}},
                                        fam, st, r);
}

void AssegnaLegnoRiep(const checkdata::TCampata_MatLegno& le, report::TFamigliaRiepilogo fam, report::TStatiLimite& r)
{
    using namespace report;
    using R = quarnet::TQORVA_Result_Verifiche;
    using O = quarnet::TQORVA_OffsetOutput;
    const std::pair<const checkdata::TCampataColonnaLeSlu*, TStatoLimiteRiepilogo> blocchi[] = {
        {&le.Slu, SR_SLV}, {&le.Slc, SR_SLC}, {&le.Sld, SR_SLD}};
    for (const auto& [b, st] : blocchi)
        if (b->Eseguita)
            AssegnaBloccoMembraturaRiep(b->Risultati,
                                        {std::tuple{R::OffFlessione, O::RapportoFlessione, VR_FlessComp},
                                         std::tuple{R::OffTaglio, O::RapportoTaglio, VR_Taglio},
                                         std::tuple{O::StabilitaEseguita, O::RapportoStabilita, VR_StabEl},
                                         std::tuple{O::DeformabilitaEseguita, O::RapportoDeformabilita, VR_Deform}},
                                        fam, st, r);
}

// A member's range record into its family's, from the ultimate block (the
// one the report's ranges are kept for) where that check ran.
void UnisciRangeMembraturaRiep(const checkdata::TCampataColonnaMeSlu& b, report::TVerAcciaio& a)
{
    if (b.Eseguita)
        report::UnisciRangeAcciaio(a.VerAcciaio, b.Range);
}
void UnisciRangeMembraturaRiep(const checkdata::TCampataColonnaLeSlu& b, report::TVerLegno& a)
{
    if (b.Eseguita)
        report::UnisciRangeLegno(a.Legno, b.Range);
}

// A composite steel-concrete column (counted with the concrete columns):
// every action the check stored, at SLV, its factors capacity over demand:
// the compression with buckling (χ Npl,Rd, EN 1994-1-1 §6.7.3.5), the
// bending about each axis and biaxial (left out where the compression
// leaves the section no bending resistance, μ = 0: no check was made of
// it), the shear of both directions; the column counted at SLV by its least
// factor and its code. The factors go into the concrete columns' family
// cell and, by kind (the compression with buckling as the member's
// stability), into the composite columns' own cells: the concrete columns'
// kind cells are the least of their tables, which the report quotes beside
// them, and a composite column has tables of its own.
void AssegnaColonnaCompostaRiep(const checkdata::TColonna& c, report::TStatiLimite& r)
{
    using namespace report;
    auto o = std::make_unique<quarnet::TGRUFO_verifCOL>();
    try {
        c.Mat_CA.CopiaSu_TGRUFO_verifCOL(*o);
    } catch (const std::exception&) {
        ContaRiep(r, FR_PilastroCA, -1, SR_SLV, ER_NonEseguito);
        return;
    }
    // A record that keeps no composite results (an older run) has no
    // figures to judge: counted by its stored outcome, as a floor strip
    // without its block.
    if (!o->VerCOLEffettuate) {
        ContaRiep(r, FR_PilastroCA, -1, SR_SLV, EsitoRecordRiep(c.EsitoVerifica));
        return;
    }
    using K = checks::TOffRisComposta;
    auto& cella = r.Famiglie[static_cast<std::size_t>(FR_PilastroCA)][static_cast<std::size_t>(SR_SLV)];
    auto& tipi = r.PilastroComposto[static_cast<std::size_t>(SR_SLV)];
    auto metti = [&cella, &tipi](float x, TVerificaRiepilogo tipo) {
        if (x == 0)
            return;
        cella.Assegna(x);
        tipi[static_cast<std::size_t>(tipo)].Assegna(x);
    };
    for (const auto& z : o->Sez) {
        auto v = [&z](int k) { return z.Get<float>(K::Valori + 4 * static_cast<std::size_t>(k)); };
        metti(v(13), VR_StabEl);
        if (!(v(0) > 0 && v(7) <= 0 && v(8) <= 0))
            for (int k : {14, 15, 16})
                metti(v(k), VR_FlessComp);
        metti(v(17), VR_Taglio);
        metti(v(18), VR_Taglio);
    }
    ContaRiep(r, FR_PilastroCA, -1, SR_SLV, EsitoDaCoefficienteRiepilogo(true, o->fs, o->CdErr == 0));
}

// Spans: concrete ones cell by cell (bending at SLV, and at SLD when the
// damage-state resistance is asked for) and counted per state from their
// blocks; steel and timber ones by their stored outcome.
void CompilaTraviRiep(const nubrel::TInputMovra& m, report::TStatiLimite& r, bool sld)
{
    const bool taglioTorsione = TaglioTorsioneRiep(m);
    using namespace report;
    checkdata::TCampata::FileApri(false);
    struct TChiudi {
        ~TChiudi() { checkdata::TCampata::FileChiudi(); }
    } chiudi;
    const int64_t n = checkdata::TCampata::FileSize();
    auto c = std::make_unique<checkdata::TCampata>();
    for (int64_t k = 0; k < n; ++k) {
        c->FileRead(k);
        if (c->Mater == checkdata::MatAcciaio || c->Mater == checkdata::MatLegno) {
            const auto fam = c->Mater == checkdata::MatAcciaio ? FR_TraveME : FR_TraveLE;
            ContaTotaleRiep(r, fam, -1, c->EsitoVerifica);
            if (c->EsitoVerifica == checkdata::EV_None)
                continue;
            if (c->Mater == checkdata::MatAcciaio) {
                AssegnaAcciaioRiep(c->Mat_ME, fam, r);
                UnisciRangeMembraturaRiep(c->Mat_ME.Slu, r.TraveME);
            } else {
                AssegnaLegnoRiep(c->Mat_LE, fam, r);
                UnisciRangeMembraturaRiep(c->Mat_LE.Slu, r.TraveLE);
            }
            continue;
        }
        if (c->Mater != checkdata::MatCA)
            continue;
        const int gemella = TravataFondazioneRiep(m, *c) ? FR_TraveCAfond : FR_TraveCAelev;
        ContaTotaleRiep(r, FR_TraveCA, gemella, c->EsitoVerifica);
        const auto& ca = c->Mat_CA;
        const auto pf = ca.PreFle(0);
        const auto tg = ca.Taglio(0);
        const bool flessione = pf.Bool(checkdata::TCampataPreFleSLU::Eseguita) &&
                               ca.V().Bool(checkdata::TCampata_Mat_CA::EseguireVerFlessione);
        const bool taglio = tg.Bool(checkdata::TCampataTaglioSLU::Eseguita);
        float minSlv = TStatiLimite::NessunCoefficiente, minSld = TStatiLimite::NessunCoefficiente;
        if (flessione) {
            minSlv = AssegnaTreSezioniRiep(pf, checkdata::TCampataPreFleSLU::ValResSezTrave, r, FR_TraveCA, gemella,
                                           SR_SLV);
            if (sld)
                minSld = AssegnaTreSezioniRiep(pf, checkdata::TCampataPreFleSLU::ValResSezTrave_SLD, r, FR_TraveCA,
                                               gemella, SR_SLD);
        }
        const bool duttilita = DuttilitaDettagliRiep(tg, r, FR_TraveCA, gemella, false);
        ContaRiep(r, FR_TraveCA, gemella, SR_SLV,
                  EsitoDaCoefficienteRiepilogo(flessione || taglio || ConfinamentoEseguitoRiep(tg), minSlv,
                                               pf.EsitoVerifiche() && CodiciTaglioRiep(tg, false) && duttilita));
        const auto pfc = ca.PreFle(1);
        const auto tgc = ca.Taglio(1);
        ContaRiep(r, FR_TraveCA, gemella, SR_SLC,
                  EsitoDaCoefficienteRiepilogo(pfc.Bool(checkdata::TCampataPreFleSLU::Eseguita) ||
                                                   tgc.Bool(checkdata::TCampataTaglioSLU::Eseguita),
                                               TStatiLimite::NessunCoefficiente,
                                               pfc.EsitoVerifiche() && CodiciTaglioRiep(tgc, false)));
        const auto pfd = ca.PreFle(2);
        const bool sldEseguita = (sld && (flessione || taglio)) || pfd.Bool(checkdata::TCampataPreFleSLU::Eseguita);
        ContaRiep(r, FR_TraveCA, gemella, SR_SLD,
                  EsitoDaCoefficienteRiepilogo(sldEseguita, minSld,
                                               pfd.EsitoVerifiche() && (!sld || CodiciTaglioRiep(tg, true))));
        AssegnaTaglioTorsioneRiep(tg, r, FR_TraveCA, gemella, taglioTorsione);
        AssegnaDuttilitaRiep<checkdata::TCampataPreFleSLU>(ca, r, FR_TraveCA, gemella, 1);
        const auto sle = ca.SleB();
        AssegnaSleCampataRiep(sle, r, FR_TraveCA, gemella);
        for (int cmb = 0; cmb < 3; ++cmb)
            ContaRiep(r, FR_TraveCA, gemella, static_cast<TStatoLimiteRiepilogo>(SR_SLERara + cmb),
                      EsitoSleCampataRiep(sle.Comb(cmb)));
    }
}

// Columns: concrete ones by their bending ratios (the middle section left
// out when only head and foot are checked) and their blocks; composite,
// steel and timber ones by their stored outcome.
// A section of the column enters the summary when the check wrote it: an
// intermediate section checked under a head-and-foot preference may govern,
// one left out holds a ratio 0 that is no result.
void CompilaColonneRiep(const nubrel::TInputMovra& m, report::TStatiLimite& r, bool sld)
{
    const bool taglioTorsione = TaglioTorsioneRiep(m);
    using namespace report;
    checkdata::TColonna::FileApri(false);
    struct TChiudi {
        ~TChiudi() { checkdata::TColonna::FileChiudi(); }
    } chiudi;
    const int64_t n = checkdata::TColonna::FileSize();
    auto c = std::make_unique<checkdata::TColonna>();
    for (int64_t k = 0; k < n; ++k) {
        c->FileRead(k);
        if (c->Mater == checkdata::MatAcciaio || c->Mater == checkdata::MatLegno) {
            const auto fam = c->Mater == checkdata::MatAcciaio ? FR_PilastroME : FR_PilastroLE;
            ContaTotaleRiep(r, fam, -1, c->EsitoVerifica);
            // An isolator or slider is no steel member: its checks are its own.
            if (c->EsitoVerifica == checkdata::EV_None || (c->Mater == checkdata::MatAcciaio && c->Mat_ME.Isolatore))
                continue;
            if (c->Mater == checkdata::MatAcciaio) {
                AssegnaAcciaioRiep(c->Mat_ME.Blocchi, fam, r);
                UnisciRangeMembraturaRiep(c->Mat_ME.Blocchi.Slu, r.PilastroME);
            } else {
                AssegnaLegnoRiep(c->Mat_LE, fam, r);
                UnisciRangeMembraturaRiep(c->Mat_LE.Slu, r.PilastroLE);
            }
            continue;
        }
        if (c->Mater != checkdata::MatCA)
            continue;
        ContaTotaleRiep(r, FR_PilastroCA, -1, c->EsitoVerifica);
        if (c->Mat_CA.SezComp) {
            if (c->EsitoVerifica != checkdata::EV_None)
                AssegnaColonnaCompostaRiep(*c, r);
            continue;
        }
        const auto pf = c->Mat_CA.PreFle(0);
        const auto tg = c->Mat_CA.Taglio(0);
        const bool flessione = pf.Bool(checkdata::TColonnaPreFleSLU::Eseguita);
        const bool taglio = tg.Bool(checkdata::TColonnaTaglioSLU::Eseguita);
        float minSlv = TStatiLimite::NessunCoefficiente, minSld = TStatiLimite::NessunCoefficiente;
        if (flessione) {
            using P = checkdata::TColonnaPreFleSLU;
            minSlv = AssegnaTreSezioniRiep(pf, P::ValResSezTrave, r, FR_PilastroCA, -1, SR_SLV,
                                           !pf.SezioneScritta(P::ValResSezTrave, 1));
            if (sld)
                minSld = AssegnaTreSezioniRiep(pf, P::ValResSezTrave_SLD, r, FR_PilastroCA, -1, SR_SLD,
                                               !pf.SezioneScritta(P::ValResSezTrave_SLD, 1));
        }
        const bool duttilita = DuttilitaDettagliRiep(tg, r, FR_PilastroCA, -1, true);
        ContaRiep(r, FR_PilastroCA, -1, SR_SLV,
                  EsitoDaCoefficienteRiepilogo(flessione || taglio || ConfinamentoEseguitoRiep(tg), minSlv,
                                               pf.EsitoVerifiche() && CodiciTaglioRiep(tg, false) && duttilita));
        AssegnaTaglioTorsioneRiep(tg, r, FR_PilastroCA, -1, taglioTorsione);
        AssegnaStabilitaRiep(pf, r);
        AssegnaSleColonnaRiep(c->Mat_CA.SleB(), r);
        AssegnaDuttilitaRiep<checkdata::TColonnaPreFleSLU>(c->Mat_CA, r, FR_PilastroCA, -1, 2);
        const auto pfc = c->Mat_CA.PreFle(1);
        const auto tgc = c->Mat_CA.Taglio(1);
        ContaRiep(r, FR_PilastroCA, -1, SR_SLC,
                  EsitoDaCoefficienteRiepilogo(pfc.Bool(checkdata::TColonnaPreFleSLU::Eseguita) ||
                                                   tgc.Bool(checkdata::TColonnaTaglioSLU::Eseguita),
                                               TStatiLimite::NessunCoefficiente,
                                               pfc.EsitoVerifiche() && CodiciTaglioRiep(tgc, false)));
        const auto pfd = c->Mat_CA.PreFle(2);
        const bool sldEseguita = (sld && (flessione || taglio)) || pfd.Bool(checkdata::TColonnaPreFleSLU::Eseguita);
        ContaRiep(r, FR_PilastroCA, -1, SR_SLD,
                  EsitoDaCoefficienteRiepilogo(sldEseguita, minSld,
                                               pfd.EsitoVerifiche() && (!sld || CodiciTaglioRiep(tg, true))));
    }
}

// A lintel end of a wall with openings carries its marker in the first
// byte, where a pier section keeps the single of its height.
bool TraveParetiRiep(const uint8_t* x)
{
    float z;
    std::memcpy(&z, x + checks::PezzoPareteCA::Z, 4);
    return x[checks::PezzoTraveAperture::Tipo] == checks::PezzoTraveAperture::MarcaTrave && std::fabs(z) < 1e-20f;
}

// Concrete walls, block by block (0 ultimate at SLV, 1 collapse at SLC, 2
// damage-limit resistance at SLD): every section the check wrote, the
// bending factor (in the plane, and across it where computed) and the shear
// factor (a lintel's own); at SLV also the service stresses' and crack
// widths' factors of the combinations the storey design checked (limit
// over value). A wall of the newer kind keeps its sections as element
// results, a regular wall as the two ends of each piece; a wall of generic
// shape keeps only codes and gives no factor.
void AssegnaPareteCARiep(const checkdata::TParete& p, report::TStatiLimite& r)
{
    using namespace report;
    namespace Pz = checks::PezzoPareteCA;
    namespace Tr = checks::PezzoTraveAperture;
    namespace El = checks::ElemPareteCA;
    if (p.FormaGenerica)
        return;
    const TStatoLimiteRiepilogo stati[3] = {SR_SLV, SR_SLC, SR_SLD};
    for (int b = 0; b < 3; ++b) {
        std::vector<const uint8_t*> sezioni;
        // Per piece or element: its service blocks and their run flags.
        struct TServizio {
            const uint8_t* Tens[3] = {};
            const uint8_t* Fess[3] = {};
        };
        std::vector<TServizio> servizio;
        if (p.NewVer) {
            const auto& n = b == 0 ? p.New_Slu : b == 1 ? p.New_Slc : p.New_Sld;
            if (!n.Eseguita)
                continue;
            const std::size_t te[3] = {El::TE_R, El::TE_F, El::TE_QP}, fe[3] = {El::Fess_R, El::Fess_F, El::Fess_QP};
            for (const auto& x : n.DatiVer.DOP) {
                sezioni.push_back(x.data());
                const uint8_t* eff = x.data() + El::Effettuate;
                TServizio sv;
                for (std::size_t c = 0; c < 3; ++c) {
                    if (eff[El::EffTens + c] != 0)
                        sv.Tens[c] = x.data() + te[c];
                    if (eff[El::EffFess + c] != 0)
                        sv.Fess[c] = x.data() + fe[c];
                }
                servizio.push_back(sv);
            }
            if (n.Eseguita_Inst && n.DatiVer_Inst.coeffSicOut != 0)
                r.AssegnaVerifica(FR_PareteCA, stati[b], VR_StabEl, n.DatiVer_Inst.coeffSicOut);
        } else {
            const auto& g = b == 0 ? p.Re_Slu : b == 1 ? p.Re_Slc : p.Re_Sld;
            if (g.Get<uint8_t>(0) == 0)
                continue;
            const std::size_t te[3] = {Pz::TensR, Pz::TensF, Pz::TensQP}, fe[3] = {Pz::FessR, Pz::FessF, Pz::FessQP};
            for (int k = 1; k <= std::min<int>(p.NumPezzi, 10); ++k) {
                const uint8_t* x = g.data() + checkdata::TPareteReg::OffSez(k);
                if (std::all_of(x, x + checkdata::TPareteReg::DimSez, [](uint8_t v) { return v == 0; }))
                    break;
                sezioni.push_back(x + Pz::Sezione0);
                if (!TraveParetiRiep(x + Pz::Sezione0))
                    sezioni.push_back(x + Pz::Sezione1);
                const uint8_t* eff = x + Pz::Effettuate;
                TServizio sv;
                for (std::size_t c = 0; c < 3; ++c) {
                    if (eff[El::EffTens + c] != 0)
                        sv.Tens[c] = x + te[c];
                    if (eff[El::EffFess + c] != 0)
                        sv.Fess[c] = x + fe[c];
                }
                servizio.push_back(sv);
            }
        }
        for (const uint8_t* x : sezioni) {
            const bool trave = TraveParetiRiep(x);
            r.AssegnaVerifica(FR_PareteCA, stati[b], VR_FlessComp, F32Riep(x, trave ? Tr::CoeffFless : Pz::CoeffFless));
            if (const float q = trave ? 0.0f : F32Riep(x, Pz::CoeffFuoriPiano); q > 0)
                r.AssegnaVerifica(FR_PareteCA, stati[b], VR_FlessComp, q);
            r.AssegnaVerifica(FR_PareteCA, stati[b], VR_Taglio, F32Riep(x, trave ? Tr::CoeffTaglio : Pz::CoeffTaglio));
        }
        // The service checks are made once, with the ultimate block.
        if (b != 0)
            continue;
        for (const auto& sv : servizio)
            for (std::size_t c = 0; c < 3; ++c) {
                const auto st = static_cast<TStatoLimiteRiepilogo>(SR_SLERara + static_cast<int>(c));
                if (sv.Tens[c])
                    r.AssegnaVerifica(FR_PareteCA, st, VR_TensEser, F32Riep(sv.Tens[c], 28));
                if (sv.Fess[c])
                    r.AssegnaVerifica(FR_PareteCA, st, VR_Fess, F32Riep(sv.Fess[c], 20));
            }
    }
}

// Masonry walls of the current rules: every pier's compression with
// bending, sliding, lateral compression and out-of-plane factors at SLV,
// its damage-state factors when its SLD check ran. Block offsets of a pier
// (975 bytes, SLV block first): bending 10/31 (S at 17), sliding 52/77 (S
// at 21), lateral compression 195/224 (S at 24), out of plane 253 (S at
// 33); the SLD flag at 102, its bending 103/124 and sliding 145/170.
void CompilaMuratureRiep(report::TStatiLimite& r)
{
    using namespace report;
    checkdata::TParete::FileApri(false);
    struct TChiudi {
        ~TChiudi() { checkdata::TParete::FileChiudi(); }
    } chiudi;
    const int64_t n = checkdata::TParete::FileSize();
    auto p = std::make_unique<checkdata::TParete>();
    struct TCellaMur {
        std::size_t off;
        TVerificaRiepilogo tipo;
    };
    static constexpr TCellaMur slv[] = {{10 + 17, VR_PrexFlex},   {31 + 17, VR_PrexFlex}, {52 + 21, VR_TaglioScorr},
                                        {77 + 21, VR_TaglioScorr}, {195 + 24, VR_ComprLat}, {224 + 24, VR_ComprLat},
                                        {253 + 33, VR_FuoriPiano}};
    static constexpr TCellaMur sld[] = {
        {103 + 17, VR_PrexFlex}, {124 + 17, VR_PrexFlex}, {145 + 21, VR_TaglioScorr}, {170 + 21, VR_TaglioScorr}};
    for (int64_t k = 0; k < n; ++k) {
        p->FileRead(k);
        // Every wall counted in its family by its stored outcome.
        if (p->Mater == checkdata::MatCA) {
            ContaTotaleRiep(r, FR_PareteCA, -1, p->EsitoVerifica);
            if (p->EsitoVerifica != checkdata::EV_None)
                AssegnaPareteCARiep(*p, r);
        }
        if (p->Mater != checkdata::MatMuratura)
            continue;
        const bool armata =
            p->TipoMuratura == checkdata::TMuratura_Arm || p->TipoMuratura == checkdata::TMuratura_Arm_Tel;
        ContaTotaleRiep(r, armata ? FR_PareteMur_Arm : FR_PareteMur, -1, p->EsitoVerifica);
        if (p->TipoMuratura != checkdata::TMuratura_Norm || (p->Normativa != vantor::TNormativa::DM2008 && p->Normativa != vantor::TNormativa::DM2018))
            continue;
        if (p->EsitoVerifica == checkdata::EV_None) {
            ContaRiep(r, FR_PareteMur, -1, SR_SLV, ER_NonEseguito);
            ContaRiep(r, FR_PareteMur, -1, SR_SLD, ER_NonEseguito);
            continue;
        }
        const auto& b = p->VerMurDM08;
        bool eseguitaSlv = false, eseguitaSld = false;
        float minSlv = TStatiLimite::NessunCoefficiente, minSld = TStatiLimite::NessunCoefficiente;
        auto minimo = [](float m, float c) {
            return std::isnan(c) || std::isnan(m) ? std::numeric_limits<float>::quiet_NaN() : std::min(m, c);
        };
        for (std::size_t q = 0; q < std::min<std::size_t>(p->NumPezzi, 20); ++q) {
            const std::size_t o = 975 * q;
            if (b.Get<uint8_t>(o) == 0)
                continue;
            eseguitaSlv = true;
            for (const auto& c : slv) {
                const float x = b.Get<float>(o + c.off);
                r.AssegnaVerifica(FR_PareteMur, SR_SLV, c.tipo, x);
                minSlv = minimo(minSlv, x);
            }
            if (b.Get<uint8_t>(o + 102) != 0) {
                eseguitaSld = true;
                for (const auto& c : sld) {
                    const float x = b.Get<float>(o + c.off);
                    r.AssegnaVerifica(FR_PareteMur, SR_SLD, c.tipo, x);
                    minSld = minimo(minSld, x);
                }
            }
        }
        ContaRiep(r, FR_PareteMur, -1, SR_SLV, EsitoDaCoefficienteRiepilogo(eseguitaSlv, minSlv));
        ContaRiep(r, FR_PareteMur, -1, SR_SLD, EsitoDaCoefficienteRiepilogo(eseguitaSld, minSld));
    }
}

// Records of a typed family file of fixed size `dim`, one by one: `usa`
// gets the first `testa` bytes of each (all a plinth's outcome needs of its
// 0.9 MB). A short tail is left out.
template <class F>
void PerRecordRiep(const std::string& file, std::size_t dim, std::size_t testa, F usa)
{
    std::error_code ec;
    const auto dimFile = std::filesystem::file_size(file, ec);
    if (ec || dim == 0)
        return;
    std::ifstream f(file, std::ios::binary);
    if (!f)
        return;
    testa = std::min(testa, dim);
    std::vector<uint8_t> rec(testa);
    for (std::uintmax_t k = 0; k < dimFile / dim; ++k) {
        f.seekg(static_cast<std::streamoff>(k * dim));
        if (!f.read(reinterpret_cast<char*>(rec.data()), static_cast<std::streamsize>(testa)))
            throw vantor::EFileDanneggiato("Lettura non riuscita del file \"" + file + "\"");
        usa(rec.data());
    }
}

// The calculator's type of a plinth from its results (1 to 10 pile caps by
// their pile layout, 11 and 12 footings on the ground, 13 a cap on one
// pile of the column's section); a record whose results hold none falls
// back on the head's pile layout, 0 there being a footing on the ground.
int TipoPlintoRiep(const uint8_t* d, const uint8_t* R)
{
    int32_t t = 0;
    std::memcpy(&t, R + checks::ris_plinto::Tipo, 4);
    if (t >= 1 && t <= 13)
        return t;
    std::memcpy(&t, d + checkdata::plinto::TipoPlinto, 4);
    return t >= 1 && t <= 10 ? t : 11;
}

// The safety factor the plinth preferences ask of a pile's axial bearing
// capacity (at least 1), as the check took it.
float CsPortanzaPaliRiep()
{
    float cs = 0;
    std::memcpy(&cs, checkdata::PreferenzeVerifiche().Plinti.b + prefs::plinti::Slu_CoeffSic_QlimV_Pali, sizeof cs);
    return cs >= 1 ? cs : 1.0f;
}

// The most stressed pile of a cap: its factors into the piles' cells, and
// the pile counted once at each state where one of its checks gave a
// factor (passed when the least is 1 or more), and once in the family's
// total (failed when it failed at any state).
struct TPaloRiep {
    std::array<float, report::NumStatiRiepilogo> Minimo;
    std::array<bool, report::NumStatiRiepilogo> Eseguito{};
    TPaloRiep() { Minimo.fill(report::TStatiLimite::NessunCoefficiente); }

    void Metti(report::TStatiLimite& r, report::TStatoLimiteRiepilogo st, report::TVerificaRiepilogo v, float c)
    {
        if (c == 0)
            return;
        r.AssegnaVerifica(report::FR_Pali, st, v, c);
        float& m = Minimo[static_cast<std::size_t>(st)];
        // A NaN must not pass: it is kept as the least.
        m = std::isnan(c) || std::isnan(m) ? std::numeric_limits<float>::quiet_NaN() : std::min(m, c);
        Eseguito[static_cast<std::size_t>(st)] = true;
    }
    void Conta(report::TStatiLimite& r) const
    {
        using namespace report;
        bool uno = false, fallito = false;
        for (std::size_t k = 0; k < Eseguito.size(); ++k) {
            if (!Eseguito[k])
                continue;
            const TEsitoElementoRiepilogo e = EsitoDaCoefficienteRiepilogo(true, Minimo[k]);
            ContaRiep(r, FR_Pali, -1, static_cast<TStatoLimiteRiepilogo>(k), e);
            uno = true;
            fallito = fallito || e == ER_NonSuperato;
        }
        if (uno)
            r.Esiti[static_cast<std::size_t>(FR_Pali)].Conta(fallito ? ER_NonSuperato : ER_Superato);
    }
};

// The most stressed pile's bearing capacity of a cap: its axial limit load
// at SLV and, where it ran, at SLD, and at SLV the transverse limit load of
// a bored, driven or micropile. The check passes the axial capacity when
// its factor Qu/Qsd reaches the one the preferences ask (D.M. 11/03/1988
// §C.5.3 with allowable stresses; its user's own margin beyond the code's
// γR factors under limit states), not 1: the cell takes the factor over the
// one asked, so that, as every summary cell, 1 or more is the check's own
// pass. The transverse factor is judged against 1 and kept as it is. A
// cap whose piles were not checked (code 103) gives nothing.
void AssegnaPortanzaPaloRiep(const uint8_t* R, report::TStatiLimite& r, TPaloRiep& palo)
{
    using namespace report;
    namespace P = checks::ris_plinto;
    namespace Q = P::palo;
    if (R[P::VerificaPali] == 0)
        return;
    const float cs = CsPortanzaPaliRiep();
    // The factor asked is kept with the cell, to be named beside it.
    auto metti = [&r, &palo, cs](TStatoLimiteRiepilogo st, float c) {
        palo.Metti(r, st, VR_CarLim, c);
        r.CoeffPortanzaPali = cs;
    };
    if (R[Q::CodeErrorCaricoLimite] != 103) {
        metti(SR_SLV, F32Riep(R, Q::CoeffSicCaricoLimite) / cs);
        if (R[Q::TipologiaPali] != 4)
            metti(SR_SLV, F32Riep(R, Q::CoeffSicHult));
    }
    if (R[Q::QlimVertSld + 20] != 0)
        metti(SR_SLD, F32Riep(R, Q::QlimVertSld + 16) / cs);
}

void AssegnaStrutturaPaloRiep(const uint8_t* R, report::TStatiLimite& r, TPaloRiep& palo);

// One plinth's safety factors (capacity over demand) from the results of
// its ultimate block, each in the cell of its kind:
// - a footing on the ground: bending and shear by its weaker direction, the
//   ground's bearing capacity of both terms (short and long term) at SLV and
//   at SLD where their check ran, the body at SLD where that check ran (its
//   strength written), the stresses and cracking of both directions per
//   service combination where their factor is written;
// - a pile cap: the tie's bending and the shear of the caps on two or more
//   piles, the tie at SLD, its service stresses where the combination's
//   moment is written; its most stressed pile: the shaft's bending with
//   axial force (both stretches when the bars change along it) and its
//   shear over the sections the check wrote, or a micropile's tube
//   (bending, shear, buckling) at SLV and SLD.
// A factor the check leaves at 0 is no result and is left out.
void AssegnaPlintoRiep(const uint8_t* d, report::TStatiLimite& r)
{
    using namespace report;
    namespace P = checks::ris_plinto;
    const uint8_t* b1 = d + checkdata::plinto::Blocchi[0];
    if (b1[0] == 0)
        return;
    const uint8_t* R = b1 + P::Inizio;
    const int t = TipoPlintoRiep(d, R);
    auto f = [R](std::size_t off) { return F32Riep(R, off); };
    auto metti = [&r](TFamigliaRiepilogo fam, TStatoLimiteRiepilogo st, TVerificaRiepilogo v, float c) {
        if (c != 0)
            r.AssegnaVerifica(fam, st, v, c);
    };
    const bool sldCorpo = f(P::Fcd_Sld) > 0;
    if (t == 11 || t == 12) {
        metti(FR_PlintiD, SR_SLV, VR_FlessComp, std::min(f(P::Coeff_sicSezX), f(P::Coeff_sicSezY)));
        metti(FR_PlintiD, SR_SLV, VR_Taglio, std::min(f(P::CoeffSic_TaglioX), f(P::CoeffSic_TaglioY)));
        for (const auto& [off, st] : {std::pair{P::QlimBt, SR_SLV}, std::pair{P::QlimLt, SR_SLV},
                                      std::pair{P::QlimSldBt, SR_SLD}, std::pair{P::QlimSldLt, SR_SLD}})
            if (R[off + 16] != 0)
                r.AssegnaVerifica(FR_PlintiD, st, VR_CarLim, f(off + 12));
        if (sldCorpo) {
            metti(FR_PlintiD, SR_SLD, VR_FlessComp, std::min(f(P::Coeff_sicSezX_SLD), f(P::Coeff_sicSezY_SLD)));
            metti(FR_PlintiD, SR_SLD, VR_Taglio, std::min(f(P::CoeffSic_TaglioX_Sld), f(P::CoeffSic_TaglioY_SLD)));
        }
        for (std::size_t k = 0; k < 3; ++k) {
            const auto st = static_cast<TStatoLimiteRiepilogo>(SR_SLERara + static_cast<int>(k));
            for (std::size_t off : {P::CoeffSicStatoTens_sleRX, P::CoeffSicStatoTens_sleRY})
                metti(FR_PlintiD, st, VR_TensEser, f(off + 4 * k));
            for (std::size_t off : {P::CoeffSicFess_sleRX, P::CoeffSicFess_sleRY})
                metti(FR_PlintiD, st, VR_Fess, f(off + 4 * k));
        }
        return;
    }
    if (t < 1 || t > 13)
        return;
    // A single pile of the column's section (13) has no cap to check: its
    // pile is all there is, and its results are read as a cap's.
    if (t != 13) {
        metti(FR_PlintiP, SR_SLV, VR_FlessComp, f(P::Coeff_sicSez));
        if (t >= 2)
            metti(FR_PlintiP, SR_SLV, VR_Taglio, f(P::CoeffSic_TaglioX));
        if (sldCorpo)
            metti(FR_PlintiP, SR_SLD, VR_FlessComp, f(P::Coeff_sicSez_Sld));
        for (std::size_t k = 0; k < 3; ++k)
            if (f(P::MomMax_sleR + 4 * k) > 0)
                metti(FR_PlintiP, static_cast<TStatoLimiteRiepilogo>(SR_SLERara + static_cast<int>(k)), VR_TensEser,
                      f(P::CoeffSicStatoTens_sleRX + 4 * k));
    }
    TPaloRiep palo;
    AssegnaPortanzaPaloRiep(R, r, palo);
    AssegnaStrutturaPaloRiep(R, r, palo);
    palo.Conta(r);
}

// The pile's own structure: a micropile's tube (bending, shear, buckling)
// at SLV and SLD, or a bored pile's shaft (bending with axial force over
// both stretches when the bars change along it, shear over the sections
// the check wrote).
void AssegnaStrutturaPaloRiep(const uint8_t* R, report::TStatiLimite& r, TPaloRiep& palo)
{
    using namespace report;
    namespace P = checks::ris_plinto;
    namespace Q = P::palo;
    namespace M = P::palo::microp;
    auto f = [R](std::size_t off) { return F32Riep(R, off); };
    auto metti = [&r, &palo](TFamigliaRiepilogo, TStatoLimiteRiepilogo st, TVerificaRiepilogo v, float c) {
        palo.Metti(r, st, v, c);
    };
    if (R[Q::TipologiaPali] == 2 && R[M::Eseguita] != 0) {
        for (const auto& [off, st] : {std::pair{M::RisultSLU, SR_SLV}, std::pair{M::RisultSLD, SR_SLD}}) {
            const uint8_t* q = R + off;
            if (q[M::R_Eseguita] == 0)
                continue;
            metti(FR_Pali, st, VR_PrexFlex, F32Riep(q, M::R_CoeffSicPreFle));
            metti(FR_Pali, st, VR_Taglio, F32Riep(q, M::R_CoeffSicTaglio));
            metti(FR_Pali, st, VR_StabEl, F32Riep(q, M::R_CoeffSicInstabilita));
        }
        return;
    }
    // The shaft's sections: from the head down while their depths grow.
    if (f(Q::SezioniZ) != 0 || R[Q::TipologiaPali] != 1)
        return;
    std::size_t sezioni = 1;
    for (float prima = 0; sezioni < 200; ++sezioni) {
        const float z = f(Q::SezioniZ + 4 * sezioni);
        if (!(z > prima))
            break;
        prima = z;
    }
    if (sezioni == 1)
        return;
    // Two stretches when the bars were not asked uniform and the check left
    // a lower stretch of its own bars.
    int32_t lInf = 0;
    std::memcpy(&lInf, R + Q::LunghPaloINF, sizeof lInf);
    const bool uniforme = R[Q::Arm_Long_Pali_Unif] != 0 || lInf <= 0;
    for (const auto& [sup, inf, tg, st] : {std::tuple{Q::CoeffSic_Slu, Q::CoeffSic_SluINF, Q::CsTaglio, SR_SLV},
                                           std::tuple{Q::CoeffSic_Sld, Q::CoeffSic_SldINF, Q::CsTaglio_Sld, SR_SLD}}) {
        metti(FR_Pali, st, VR_PrexFlex, f(sup));
        if (!uniforme)
            metti(FR_Pali, st, VR_PrexFlex, f(inf));
        for (std::size_t k = 0; k < sezioni; ++k)
            metti(FR_Pali, st, VR_Taglio, f(tg + 4 * k));
    }
}

// Concrete rafts and plates: the factors of the output their check wrote
// in ".PlateeRis" for each block that ran (ultimate at SLV, collapse at
// SLC, damage limit at SLD): bending of both directions, shear; with the
// ultimate block the stresses (concrete and steel) and crack widths of both
// directions under the service combinations the preferences ask for. An
// output not whole in the file gives nothing.
struct TCelleUscitePlateeRiep {
    std::string Ris;
    std::uintmax_t DimRis = 0;
    std::array<bool, 3> Tens{}, Fess{};
    std::unique_ptr<checkdata::TDatiOutput_Pia> O = std::make_unique<checkdata::TDatiOutput_Pia>();

    TCelleUscitePlateeRiep(const nubrel::TInputMovra& m, const std::string& base) : Ris(base + ".PlateeRis")
    {
        std::error_code ec;
        DimRis = std::filesystem::is_regular_file(Ris, ec) ? std::filesystem::file_size(Ris, ec) : 0;
        const auto& pref = checkdata::PreferenzeVerifiche();
        const int intervento = static_cast<int>(m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento);
        for (int k = 0; k < 3; ++k) {
            Tens[static_cast<std::size_t>(k)] = checkdata::VerificaAttivaDaPreferenze(pref, 7, k, 0, intervento);
            Fess[static_cast<std::size_t>(k)] = checkdata::VerificaAttivaDaPreferenze(pref, 7, k, 2, intervento);
        }
    }

    void Assegna(const uint8_t* d, report::TStatiLimite& r)
    {
        using namespace report;
        using P = checkdata::TPLatea;
        if (d[P::EsitoVerifica] == checkdata::EV_None || d[P::Mater] != checkdata::MatCA)
            return;
        const std::pair<std::size_t, TStatoLimiteRiepilogo> blocchi[] = {{P::Slu, SR_SLV}, {P::Slc, SR_SLC},
                                                                         {P::Sld, SR_SLD}};
        for (const auto& [blocco, st] : blocchi) {
            if (d[blocco] == 0)
                continue;
            int64_t pos = 0;
            std::memcpy(&pos, d + blocco + 1, sizeof pos);
            if (pos < 0 || static_cast<std::uintmax_t>(pos) >= DimRis)
                continue;
            *O = {};
            checkdata::LeggiRisultatiPlatea(checkdata::MatCA, *O, pos);
            const uint8_t* flex = O->DatiVerifiche.FlexSlu.data();
            const uint8_t* tag = O->DatiVerifiche.Taglio.data();
            const uint8_t* sle = O->DatiVerifiche.SLE.data();
            r.AssegnaVerifica(FR_Platea, st, VR_FlessComp, F32Riep(flex, 16));
            r.AssegnaVerifica(FR_Platea, st, VR_FlessComp, F32Riep(flex, 32 + 16));
            r.AssegnaVerifica(FR_Platea, st, VR_Taglio, F32Riep(tag, 44));
            if (blocco != P::Slu)
                continue;
            // Layer dir (the bars along y, then along x), combination k:
            // the stress entries (28 bytes from 192: concrete factor at 12,
            // steel at 24) and the crack entries (32 bytes: factor at 24).
            for (std::size_t dir = 0; dir < 2; ++dir)
                for (std::size_t k = 0; k < 3; ++k) {
                    const auto sk = static_cast<TStatoLimiteRiepilogo>(SR_SLERara + static_cast<int>(k));
                    if (Tens[k]) {
                        r.AssegnaVerifica(FR_Platea, sk, VR_TensEser, F32Riep(sle, 192 + 28 * (3 * dir + k) + 12));
                        r.AssegnaVerifica(FR_Platea, sk, VR_TensEser, F32Riep(sle, 192 + 28 * (3 * dir + k) + 24));
                    }
                    if (Fess[k])
                        r.AssegnaVerifica(FR_Platea, sk, VR_Fess, F32Riep(sle, 32 * (3 * dir + k) + 24));
                }
        }
    }
};

// Rafts and plates, plinths: counted by their stored outcome, plinths on
// piles apart from direct ones; the plinths' factors in their cells.
void CompilaPlateePlintiRiep(const nubrel::TInputMovra& m, const std::string& base, report::TStatiLimite& r,
                             bool platee, bool plinti)
{
    using namespace report;
    if (platee) {
        TCelleUscitePlateeRiep uscite(m, base);
        PerRecordRiep(base + ".Platee", checkdata::TPLatea::Dimensione, checkdata::TPLatea::Dimensione,
                  [&](const uint8_t* d) {
            ContaTotaleRiep(r, FR_Platea, -1, d[checkdata::TPLatea::EsitoVerifica]);
            uscite.Assegna(d, r);
        });
    }
    if (plinti)
        PerRecordRiep(base + ".Plinti", checkdata::plinto::Dimensione, checkdata::plinto::Blocchi[1],
                  [&](const uint8_t* d) {
        int32_t tipo = 0;
        std::memcpy(&tipo, d + checkdata::plinto::TipoPlinto, 4);
        ContaTotaleRiep(r, tipo != 0 ? FR_PlintiP : FR_PlintiD, -1, d[checkdata::plinto::Esito]);
        if (d[checkdata::plinto::Esito] != checkdata::EV_None)
            AssegnaPlintoRiep(d, r);
    });
}

// One member's check entry of a floor strip or balcony into its floor
// slot: the bending factor of its three sections and their shear ratio
// (resisting over acting shear, 10000 with no shear) at SLV; per service
// combination the cracking and stress factors of the three sections and
// the deflection factor. The floor check leaves 10000 in a service factor
// it had nothing to judge with (a combination not asked): no result. The
// least SLV factor is returned (a NaN kept, so that it fails).
float AssegnaVoceSolaioRiep(const checkdata::TDatiVerSolaio& v, std::array<report::TVerSL_gen, report::NumStatiRiepilogo>& slot)
{
    using O = checkdata::TOffVoceVerSolaio;
    float minimo = report::TStatiLimite::NessunCoefficiente;
    auto assegna = [&](float c) {
        slot[report::SR_SLV].Assegna(c);
        minimo = std::isnan(c) || std::isnan(minimo) ? std::numeric_limits<float>::quiet_NaN() : std::min(minimo, c);
    };
    for (std::size_t q = 0; q < 3; ++q) {
        const std::size_t o = O::Slu + O::DimSlu * q;
        assegna(v.Get<float>(o + O::SluCs));
        const float v1 = v.Get<float>(o + O::SluV1), vsd = v.Get<float>(o + O::SluVsd);
        assegna(vsd != 0 ? std::fabs(v1 / vsd) : 10000.0f);
    }
    auto servizio = [](float c) { return c > 0 && c < 10000.0f; };
    for (std::size_t c = 0; c < 3; ++c) {
        auto& cella = slot[static_cast<std::size_t>(report::SR_SLERara) + c];
        for (std::size_t q = 0; q < 3; ++q) {
            const std::size_t o = O::Sle + O::DimSle * (3 * c + q);
            for (std::size_t campo : {O::SleCsFess, O::SleCsTens})
                if (const float x = v.Get<float>(o + campo); servizio(x))
                    cella.Assegna(x);
        }
        if (const double f = v.Get<double>(O::SleDefo + O::DimSleDefo * c + 16); servizio(static_cast<float>(f)))
            cella.Assegna(static_cast<float>(f));
    }
    return minimo;
}

// A strip's or balcony's slot, its outcome counted there; -1 when its
// figures are not to be read (a kind outside the slots, an element not
// checked, or no result block: counted by its stored outcome). The slots
// go by the kind of floor (`TipoSolaio`, the code the general report reads
// them by), never by the project's own floor-type number: the floor types
// of one kind share their slot.
int SlotDaLeggereSolaioRiep(int tipoSolaio, uint8_t esito, int64_t indStream, bool risultati, report::TStatiLimite& r)
{
    if (tipoSolaio < 0 || tipoSolaio >= report::NumSlotSolai)
        return -1;
    const auto slot = static_cast<std::size_t>(tipoSolaio);
    r.EsitiSolai[slot].Conta(EsitoRecordRiep(esito));
    if (esito != checkdata::EV_OK && esito != checkdata::EV_KO) {
        r.EsitiStatiSolai[slot][report::SR_SLV].Conta(report::ER_NonEseguito);
        return -1;
    }
    if (indStream < 0 || !risultati) {
        r.EsitiStatiSolai[slot][report::SR_SLV].Conta(EsitoRecordRiep(esito));
        return -1;
    }
    return static_cast<int>(slot);
}

// A strip or balcony of a floor kind the floor module checks. A dry floor:
// its slot is marked as holding the module's dry floors and the steel or
// timber range the module stored with the floor is merged into the slot.
// A cast floor: the module's eleven outcome cells stored with the floor
// (its output's) are merged into the slot's. Their least factor goes into
// the slot's SLV cell (a cast floor's cells by their own column: SLV or a
// service combination); the floor is counted by its stored outcome and, where
// the cells give a factor, by that too: a failed floor never counts as
// passed, nor one whose cells hold no check.
template <class R>
void AssegnaSolaioModuloRiep(const R& rec, const std::string& blob, report::TStatiLimite& r)
{
    const bool risultati = std::filesystem::exists(blob);
    const bool secco = rec.SolaioASecco();
    const int n = SlotDaLeggereSolaioRiep(rec.TipoSolaio, rec.EsitoVerifica, rec.IndStream, risultati, r);
    if (n < 0)
        return;
    const auto slot = static_cast<std::size_t>(n);
    auto& m = r.SolaiModulo[slot];
    if (secco)
        m.ModuloSolai = true;
    report::TVerSolaiModulo solaio;
    bool letto = false;
    if (secco)
        letto = report::LeggiRangeSolaioSecco(blob, rec.IndStream, solaio.VerAcciaio, solaio.Legno);
    else
        try {
            letto = report::LeggiCelleSolaioGettato(blob, rec.IndStream, solaio.DatiSolaio);
        } catch (const std::exception&) {
            // A cast floor of a run older than the module's cells keeps a
            // block of another form there: counted by its stored outcome,
            // its bytes never read as factors.
            letto = false;
            solaio = {};
        }
    float minimo = report::TStatiLimite::NessunCoefficiente;
    if (letto) {
        report::UnisciRangeAcciaio(m.VerAcciaio.VerAcciaio, solaio.VerAcciaio.VerAcciaio);
        report::UnisciRangeLegno(m.Legno.Legno, solaio.Legno.Legno);
        report::UnisciIntervallo(m.DatiSolaio, solaio.DatiSolaio);
        minimo = solaio.GetCoeffMinSic();
        // The dry floors' ranges at SLV, as the steel and timber members';
        // a cast floor's cells each in the column of its check, so that a
        // deflection or a crack width never reads as a failure at SLV.
        const float ranghi = report::TVerSolaiModulo{false, {}, solaio.VerAcciaio, solaio.Legno}.GetCoeffMinSic();
        for (const auto s : {report::SR_SLV, report::SR_SLERara, report::SR_SLEFreq, report::SR_SLEQuasiPerm}) {
            float c = report::CoeffMinSicIntervallo(solaio.DatiSolaio, s);
            if (s == report::SR_SLV)
                c = std::isnan(c) || std::isnan(ranghi) ? std::numeric_limits<float>::quiet_NaN() : std::min(c, ranghi);
            if (c != report::TStatiLimite::NessunCoefficiente)
                r.Solai[slot][static_cast<std::size_t>(s)].Assegna(c);
        }
    }
    r.EsitiStatiSolai[slot][report::SR_SLV].Conta(
        report::EsitoDaCoefficienteRiepilogo(true, minimo, rec.EsitoVerifica == checkdata::EV_OK));
}

// Floor strips: per kind of floor, every checked member's entry of the
// strip's result block; a floor of the module by its own records (above).
// A strip without a result block (an older run) is counted by its stored
// outcome: it has no figures to judge, and a block left from the strip
// before it is never read in its place.
void CompilaSolaiRiep(const std::string& base, report::TStatiLimite& r)
{
    const auto strisce = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(base + ".SolaiTC");
    auto blocco = std::make_unique<checkdata::TBloccoRisultatiSolaio>();
    const bool risultati = std::filesystem::exists(base + ".StcRis");
    for (const auto& s : strisce) {
        // A floor of the module keeps its own stored floor at that offset,
        // not a result block.
        if (checks::TipoSolaioDelModulo(s.TipoSolaio)) {
            AssegnaSolaioModuloRiep(s, base + ".StcRis", r);
            continue;
        }
        const int n = SlotDaLeggereSolaioRiep(s.TipoSolaio, s.EsitoVerifica, s.IndStream, risultati, r);
        if (n < 0)
            continue;
        const auto slot = static_cast<std::size_t>(n);
        *blocco = checkdata::TBloccoRisultatiSolaio{};
        s.get_Risultati_Stc(*blocco);
        float minimo = report::TStatiLimite::NessunCoefficiente;
        for (int m = 0; m < std::clamp(s.NAste, 0, checkdata::TSolaiTraveContinua::MaxAste); ++m) {
            checkdata::TDatiVerSolaio voce;
            std::memcpy(voce.data(), blocco->data() + checkdata::TDatiVerSolaio::Dimensione * static_cast<std::size_t>(m),
                        checkdata::TDatiVerSolaio::Dimensione);
            const float c = AssegnaVoceSolaioRiep(voce, r.Solai[slot]);
            minimo = std::isnan(c) || std::isnan(minimo) ? std::numeric_limits<float>::quiet_NaN() : std::min(minimo, c);
        }
        // The strip's own outcome stands: a failed strip never counts as
        // passed, whatever its ratios.
        r.EsitiStatiSolai[slot][report::SR_SLV].Conta(report::EsitoDaCoefficienteRiepilogo(
            true, minimo, s.EsitoVerifica == checkdata::EV_OK));
    }
}

// Balconies: the entry of each checked balcony into the slot of its kind
// of floor, as a strip's member. Counted with the floors of that slot.
void CompilaBalconiRiep(const std::string& base, report::TStatiLimite& r)
{
    const auto balconi = checkdata::LeggiFileRecord<checkdata::TBalcone>(base + ".Balconi");
    const bool risultati = std::filesystem::exists(base + ".BalRis");
    for (const auto& b : balconi) {
        if (checks::TipoSolaioDelModulo(b.TipoSolaio)) {
            AssegnaSolaioModuloRiep(b, base + ".BalRis", r);
            continue;
        }
        const int n = SlotDaLeggereSolaioRiep(b.TipoSolaio, b.EsitoVerifica, b.IndStream, risultati, r);
        if (n < 0)
            continue;
        const auto slot = static_cast<std::size_t>(n);
        checkdata::TDatiVerSolaio voce{};
        b.get_Risultati_Stc(voce);
        const float minimo = AssegnaVoceSolaioRiep(voce, r.Solai[slot]);
        r.EsitiStatiSolai[slot][report::SR_SLV].Conta(
            report::EsitoDaCoefficienteRiepilogo(true, minimo, b.EsitoVerifica == checkdata::EV_OK));
    }
}

} // namespace

void CompilaRiepilogoVerifiche(const nubrel::TInputMovra& modello, const std::string& base,
                               report::TStatiLimite& riepilogo)
{
    using namespace report;
    checkdata::ImpostaNomeFileTmp(base);
    const auto& p = checkdata::PreferenzeVerifiche();
    const bool sld = p.Sld.EseguiResistenza;
    using R = checkdata::TFamigliaRecord;
    // Each family of records is read alone and whole: one of another model
    // or calculation, damaged or cut short, or one a finished run wrote and
    // that is gone, leaves its summary families empty and marked, and one
    // that breaks while it is read gives back what it had added (no cell
    // made of half a file), the other families read all the same.
    const auto leggi = [&](R f, std::initializer_list<TFamigliaRiepilogo> famiglie, bool solai, auto compila) {
        const auto k = checkdata::ControllaFamigliaRecord(base, f, &modello);
        uint8_t stato = TStatiLimite::RF_Letti;
        if (k.Rimossi) {
            stato = TStatiLimite::RF_Mancanti;
        } else if (k.Stato == checkdata::TStatoFamigliaRecord::Mancanti) {
            // No records of the family: nothing to mark.
        } else if (!k.Valida()) {
            stato = TStatiLimite::RF_NonValidi;
        } else {
            const TStatiLimite prima = riepilogo;
            try {
                compila();
            } catch (const std::exception&) {
                riepilogo = prima;
                stato = TStatiLimite::RF_NonValidi;
            }
        }
        if (stato == TStatiLimite::RF_Letti)
            return;
        for (TFamigliaRiepilogo x : famiglie)
            riepilogo.StatoRecord[static_cast<std::size_t>(x)] =
                std::max(riepilogo.StatoRecord[static_cast<std::size_t>(x)], stato);
        if (solai)
            riepilogo.StatoRecordSolai = std::max(riepilogo.StatoRecordSolai, stato);
    };
    leggi(R::Travi, {FR_TraveCA, FR_TraveCAelev, FR_TraveCAfond, FR_TraveME, FR_TraveLE}, false,
          [&] { CompilaTraviRiep(modello, riepilogo, sld); });
    leggi(R::Pilastri, {FR_PilastroCA, FR_PilastroME, FR_PilastroLE}, false,
          [&] { CompilaColonneRiep(modello, riepilogo, sld); });
    leggi(R::Pareti, {FR_PareteCA, FR_PareteMur, FR_PareteMur_Arm}, false, [&] { CompilaMuratureRiep(riepilogo); });
    leggi(R::Solai, {}, true, [&] { CompilaSolaiRiep(base, riepilogo); });
    leggi(R::Balconi, {}, true, [&] { CompilaBalconiRiep(base, riepilogo); });
    leggi(R::Platee, {FR_Platea}, false, [&] { CompilaPlateePlintiRiep(modello, base, riepilogo, true, false); });
    leggi(R::Plinti, {FR_PlintiP, FR_PlintiD, FR_Pali}, false,
          [&] { CompilaPlateePlintiRiep(modello, base, riepilogo, false, true); });
}

} // namespace app
