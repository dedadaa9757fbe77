/*
 * Checks the load-bearing members of dry floors: timber joists, steel profiles and bare profiled
 * sheets, and separately the boards that span between the joists. DatiMancantiSecco acts as the
 * gate, and VerificaMembratureSecco runs it first and throws the text it returns. For each member
 * the forces at the check points are then collected for every ultimate combination, shared out per
 * joist and sent down one of three branches. The sheet is checked here directly, while steel and
 * timber go to their own calculation classes in batches of combinations. A sheet's supports come
 * after the member loop, because an inner node needs the forces of the members on both sides.
 */
#include "modules/pendrel/Pdl_VerificheSecco.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "checkdata/records/UMaterialiVerifica.h"
#include "checkdata/sections/USezioneLegnoCls.h"
#include "modules/pendrel/Pdl_ArmatureSolaio.h"
#include "modules/pendrel/Pdl_DatiInput.h"
#include "modules/pendrel/Pdl_LamieraEfficace.h"
#include "modules/pendrel/Pdl_RisultatiVerifiche.h"
#include "modules/pendrel/Pdl_SezioniFEM.h"
#include "modules/pendrel/Pdl_Tavolato.h"
#include "modules/pendrel/Pdl_Verifiche.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/quarnet/Delmor_bclass.h"
#include "platform/quarnet/Ombrik_variabili.h"
#include "platform/quarnet/Qorva_class.h"
#include "platform/vantor/Errori.h"

namespace pendrel {

namespace {

// The member group of the envelope tables (the floor's members).
constexpr int GruppoAste = 4;
// Base actions of one member-check run: the ultimate combinations, then the
// characteristic and the quasi-permanent deflections.
constexpr int MaxUltimePerPassata = quarnet::MaxAzioniBase - 2;

// Relative tolerance of one per thousand of b, with an absolute floor of 0.001 when b is below 1.
// Against a table value of 11000 a difference of 11 still matches; against 24 the margin is 0.024.
bool Vicino(float a, float b) { return std::abs(a - b) <= 1e-3f * std::max(1.0f, std::abs(b)); }

uint8_t NormaLegno(uint8_t normativa)
{
    // 3 Eurocodes, 5 NTC 2008, otherwise NTC 2018.
    if (normativa == 3)
        return static_cast<uint8_t>(quarnet::TNormaQorva::Eurocodice5);
    if (normativa == 5)
        return static_cast<uint8_t>(quarnet::TNormaQorva::DM2008);
    return static_cast<uint8_t>(quarnet::TNormaQorva::NTC2018);
}

// Same choice as NormaLegno, but into the steel enumeration. The two enumerations belong to
// different calculation classes, so a value from one must not be passed to the other.
int NormaAcciaio(uint8_t normativa)
{
    if (normativa == 3)
        return static_cast<int>(quarnet::TNormaAcciaio::Eurocodice3);
    if (normativa == 5)
        return static_cast<int>(quarnet::TNormaAcciaio::DM2008);
    return static_cast<int>(quarnet::TNormaAcciaio::DM2018);
}

// An unset or out-of-range class falls back to 1, so 0 and 4 both give 1 and the result is always
// within 1 to 3.
int ClasseServizio(const TPDL_DatiGen& g)
{
    const int c = g.ClasseServizio();
    return c >= 1 && c <= 3 ? c : 1;
}

// The forces (daN, daN·cm) of one joist at the nine check points under one
// ultimate combination.
struct TForzeTrave {
    // The inner order is N, V, M: index 1 is read as shear and index 2 as moment wherever these
    // forces are used. Entries start at zero.
    std::array<std::array<double, 3>, NumPuntiVerifica> NVM{};
};

// A dry deck's supports: at every node that holds the strip, the reaction
// of each ultimate combination from the shears either side (the members'
// end points) against the webs' local resistance, with the moment there
// (Pdl_AnimeLamiera.h). Each member takes the worse of its two end nodes;
// a failure counts once more among its failed checks.
void VerificaAppoggiLamieraSecco(const Tpdl_DatiInput_ProgTCont& in, const TResistenzeLamiera& res, double fyb,
                                 double E, double gammaM1, const std::vector<std::vector<TForzeTrave>>& forze,
                                 TEsitoVerificheSecco& r)
{
    using O = quarnet::TPontar_OffsetOutput;
    // n members have n + 1 nodes, hence the k <= n below: with two members the nodes are 0, 1 and
    // 2. Member k runs from node k to node k + 1, so forze, r.Acciaio and in.Nodi must share the
    // same order.
    const std::size_t n = std::min(forze.size(), r.Acciaio.size());
    for (std::size_t k = 0; k <= n && k < in.Nodi.size(); ++k) {
        const auto& nodo = in.Nodi[k];
        if (!NodoDiAppoggio(nodo.Vincolo))
            continue;
        // prima means that member k - 1 ends at this node, dopo that member k starts here. Only an
        // inner node has both; when one is missing the check below is told that this is an end
        // support.
        const bool prima = k > 0, dopo = k < n;
        // The longer of the two lists sets the number of actions. A side that lacks a combination
        // leaves its shear and moment at zero.
        const std::size_t nc = std::max(prima ? forze[k - 1].size() : 0, dopo ? forze[k].size() : 0);
        std::vector<TAzioniAppoggio> azioni(nc);
        for (std::size_t c = 0; c < nc; ++c) {
            auto& a = azioni[c];
            double mp = 0, md = 0;
            if (prima && c < forze[k - 1].size()) {
                // The last check point of the member before is its right end, and point 0 of the
                // member after is its left end, so both describe the same node.
                const auto& f = forze[k - 1][c].NVM[NumPuntiVerifica - 1];
                a.Vprima = f[1], mp = f[2];
            }
            if (dopo && c < forze[k].size()) {
                const auto& f = forze[k][c].NVM[0];
                a.Vdopo = f[1], md = f[2];
            }
            // The moments of the two sides can differ, so the larger in size is kept together with
            // its sign, since the sheet resists positive and negative moments differently. With
            // -120 before and -90 after, M is -120.
            a.M = std::abs(mp) >= std::abs(md) ? mp : md;
        }
        const auto v = VerificaAppoggioLamiera(res.Anime, fyb, E, gammaM1, res.MRdPos, res.MRdNeg, !(prima && dopo),
                                               nodo.LarghezzaAppoggio, azioni);
        if (!v.Fatta)
            continue;
        // At node 0 the value k - 1 wraps round to a huge index. The test just below skips it
        // before it can be used on r.Acciaio, and likewise skips k at the last node.
        for (std::size_t a : {k - 1, k}) {
            if ((a == k - 1 && !prima) || (a == k && !dopo))
                continue;
            auto& o = r.Acciaio[a].Output;
            const uint8_t bit = o.Get<uint8_t>(O::LamieraVerifiche);
            // Bit 2 tells whether a support has already been written for this member. The first
            // one is stored whatever its ratio, the second only if strictly worse: 0.8 at the left
            // node followed by 0.6 at the right leaves the left node's record in place.
            const bool primo = (bit & 2) == 0;
            if (!primo && !(v.Rapporto > o.Get<float>(O::RapportoAppoggio)))
                continue;
            // Bit 1, set by the member checks, is preserved. Bits 4 and 8 are rebuilt from this
            // node rather than merged, so they describe the same support as the ratio, reaction
            // and node number stored below.
            o.Set<uint8_t>(O::LamieraVerifiche, static_cast<uint8_t>((bit & 1) | 2 | (v.LarghezzaAssunta ? 4 : 0) |
                                                                    (v.FuoriCampo ? 8 : 0)));
            o.Set<float>(O::RapportoAppoggio, static_cast<float>(v.Rapporto));
            o.Set<float>(O::ReazioneAppoggio, static_cast<float>(10 * v.F));     // daN → N
            o.Set<float>(O::RwRdAppoggio, static_cast<float>(10 * v.RwRd));
            o.Set<float>(O::MomentoAppoggio, static_cast<float>(1000 * v.M));    // daN·cm → N·mm
            o.Set<float>(O::LaAppoggio, static_cast<float>(v.la));
            o.Set<int16_t>(O::NodoAppoggio, static_cast<int16_t>(k + 1));
        }
    }
    // The members' failed checks and the floor's outcome again, with the
    // supports'.
    r.Superata = true;
    // For a deck every result is in r.Acciaio, so the outcome can be rebuilt from this list alone.
    // The support failure is added here, after all nodes, because a member may have been written
    // twice above and must count it once. The count is raised before Superata() is read.
    for (auto& e : r.Acciaio) {
        auto& o = e.Output;
        if ((o.Get<uint8_t>(O::LamieraVerifiche) & 2) != 0 && o.Get<float>(O::RapportoAppoggio) > 1)
            o.SetNumVerificheFallite(o.NumVerificheFallite() + 1);
        r.Superata = r.Superata && o.Superata();
    }
}

} // namespace

// Type 11 is also timber, but VerificaMembratureSecco gives it a further step that splits the
// forces over a composite section.
bool TipoSeccoInLegno(int tipo) { return tipo == 8 || tipo == 11; }

// VerificaMembratureSecco does not call this test: steel profiles are the branch left once the
// sheet and timber types have been ruled out.
bool TipoSeccoInAcciaio(int tipo) { return tipo == 7 || tipo == 9; }

bool TipoSeccoLamiera(int tipo) { return tipo == 5 || tipo == 6; }

// Resistances come out in daN and daN·cm, the units of the strip's forces, so the caller can
// divide one by the other without conversion. fyb and E are in N/mm².
TResistenzeLamiera ResistenzeLamieraSecco(const TGRUFO_Solaio& s, double fyb, double E, double gammaM0)
{
    TResistenzeLamiera r;
    const auto g = GeometriaNervaturaPerTipo(s);
    const double t = g.SpessoreLamiera, h = g.AltezzaLamiera;
    // Written as !(x > 0) so that a NaN is rejected along with zero and negative values. The
    // result is then returned with its default values, and no division below is reached.
    if (!(g.Passo > 0) || !(t > 0) || !(h > 0) || !(fyb > 0) || !(E > 0) || !(gammaM0 > 0))
        return r;
    // The bending moduli: the code's effective section of the sheet's line
    // scaled onto the record's second moment, per strip (cm³).
    const auto l = SezioneLamieraFaseGetto(s, fyb);
    // 1 N/mm² is 10 daN/cm². With fyb = 320 and gammaM0 = 1.05, fyd is about 3048 daN/cm², and a
    // modulus of 20 cm³ gives a resistance of about 60950 daN·cm.
    const double fyd = 10 * fyb / gammaM0; // daN/cm²
    r.MRdPos = l.Wpos * fyd;
    r.MRdNeg = l.Wneg * fyd;
    // Thrust works on the effective area and tension on the full one; the caller picks between the
    // two by the sign of N.
    r.NRdC = l.Ac * fyd;
    r.NRdT = l.A * fyd;
    // Factor by which the caller enlarges the computed deflection to allow for the reduced
    // section. With a gross inertia of 60 and an effective one of 48 it is 1.25, so 8 mm become 10
    // mm. If either inertia is not positive the default factor stays.
    if (const auto e = SezioneEfficaceLamiera(g, t, fyb, true); e.Ieff > 0 && e.Ilorda > 0)
        r.FattoreFreccia = e.Ilorda / e.Ieff;
    // Two webs per rib, each its slant height between the flanges.
    r.Anime = AnimeLamiera(s);
    const auto v = TaglioAnimeLamiera(r.Anime, fyb, E, gammaM0);
    r.LambdaW = v.LambdaW;
    r.fbv = v.fbv;
    r.VbRd = v.VbRd;
    return r;
}

// Builds the section from the profile name stored in the floor. Work is done on a local copy and
// out is assigned only at the end, so a failure leaves the caller's section untouched.
bool ProfiloMembrature(const TGRUFO_Solaio& s, double fy, quarnet::TSezOmbrik& out)
{
    try {
        quarnet::TSezOmbrik z;
        z.Nome = s.NomeProfilo();
        z.fy = fy;
        z.P1 = quarnet::ConvertiProfInOmbrikIn(z.Nome);
        quarnet::CalcolaOmbrik(z);
        out = z;
        return true;
    } catch (const vantor::EMovra&) {
        // An EMovra means that the profile could not be resolved, and DatiMancantiSecco turns the
        // false into a missing-data entry. Other exception types pass through.
        return false;
    }
}

// Finds the tabulated strength class that matches the floor's wood record by bending strength and
// mean modulus, since the check needs the full set of properties. The first matching code wins,
// and out is not touched when none does.
bool LegnoMembrature(const WdT_MatWood& legno, quarnet::WdT_MatWood& out)
{
    const bool lamellare = legno.TipoLegno() != 0;
    for (int codice = 0; codice < 60; ++codice) {
        checkdata::TProfiloLegno p;
        std::string nome;
        if (!checkdata::ProfiloLegnoTabellato(codice, p, nome))
            continue;
        // Codes from 36 up are the glued laminated classes. Comparing this with the record's own
        // type stops a solid timber from taking a laminated class that has the same strength and
        // modulus.
        const bool gl = codice >= 36;
        if (gl != lamellare || !Vicino(legno.fmk(), p.fmk) || !Vicino(legno.E0mean(), p.E0mean))
            continue;
        // The record keeps its own name, while the properties handed over are those of the table
        // row.
        auto m = checkdata::def_Wood(codice, legno.Nome(), p, false);
        out = m.Immagine();
        return true;
    }
    return false;
}

uint8_t DurataTipoCarico(uint8_t tipo)
{
    // Structural and non-structural weights are permanent; the seismic
    // action (18) and the loads typed as instantaneous (2) are
    // instantaneous, short-term ones 4, long-term ones 9 (storage included);
    // the service loads of the other categories are medium-term.
    switch (tipo) {
    // The codes rise as the duration shortens: 0 permanent, 1 long, 2 medium, 3 short, 4
    // instantaneous. VerificaMembratureSecco relies on this order when it keeps the highest code
    // among the actions of a combination.
    case 0:
    case 1: return 0;
    case 2:
    case 18: return 4;
    case 4: return 3;
    case 9: return 1;
    default: return 2;
    }
}

// Returns an empty string when the check can run, otherwise a message for the user. Missing items
// are gathered first and listed together, so one message covers them all; only the
// allowable-stress case returns at once.
std::string DatiMancantiSecco(const Tpdl_class& m)
{
    const auto& s = m.Solaio();
    const int tipo = s.TipoSolaioGrufo();
    // The member checks work at the limit states only.
    if (m.DatiGen().TensioniAmmissibili())
        return "Verifica delle travi del solaio a secco alle tensioni ammissibili non disponibile.";
    std::vector<std::string> manca;
    if (TipoSeccoLamiera(tipo)) {
        const auto g = GeometriaNervaturaPerTipo(s);
        if (!(m.MatSteel().fyk() > 0))
            manca.push_back("acciaio della lamiera");
        if (!(g.Passo > 0) || !(g.AltezzaLamiera > 0) || !(g.SpessoreLamiera > 0) || !(s.InerziaLamiera() > 0) ||
            !(s.LarghezzaStriscia() > 0))
            manca.push_back("geometria della lamiera");
        if (manca.empty())
            return {};
        std::string t = "Verifica della lamiera grecata del solaio non eseguibile: dati mancanti (";
        // The comma goes before each item except the first, so two items read "(acciaio della
        // lamiera, geometria della lamiera)."
        for (std::size_t i = 0; i < manca.size(); ++i)
            t += (i ? ", " : "") + manca[i];
        return t + ").";
    }
    const bool legno = TipoSeccoInLegno(tipo);
    // Only timber needs width and depth here. A steel section is obtained from its profile name
    // further down.
    if (legno && (!(s.LarghezzaTravetto() > 0) || !(s.MisuraProfilo() > 0)))
        manca.push_back("sezione delle travi");
    // The number of joists in the strip later divides the strip's forces, so fewer than one must
    // stop the check here.
    if (!(s.Interasse() > 0) || ContaElementi(s.LarghezzaStriscia(), s.Interasse()) < 1)
        manca.push_back("travi nella striscia");
    // The lookups are run only to see whether they succeed and their results are dropped.
    // VerificaMembratureSecco repeats them on the same data.
    if (legno) {
        quarnet::WdT_MatWood w;
        if (!LegnoMembrature(m.MatLegno(), w))
            manca.push_back("classe di resistenza del legno delle travi");
    } else {
        quarnet::TSezOmbrik z;
        if (!(m.MatSteel().fyk() > 0))
            manca.push_back("acciaio delle travi");
        else if (!ProfiloMembrature(s, m.MatSteel().fyk(), z))
            manca.push_back("profilo delle travi");
    }
    if (manca.empty())
        return {};
    std::string t = std::string("Verifica delle travi ") + (legno ? "in legno" : "in acciaio") +
                    " del solaio non eseguibile: dati mancanti (";
    for (std::size_t i = 0; i < manca.size(); ++i)
        t += (i ? ", " : "") + manca[i];
    return t + ").";
}

// Returns one result per member, in member order: in Acciaio for sheets and steel profiles, in
// Legno for timber. It throws EMovra, with no partial result, on missing data, on non-finite
// solver values and when there is no ultimate combination.
TEsitoVerificheSecco VerificaMembratureSecco(const Tpdl_class& m, corlin::TPreparaDatiInviluppo& inv)
{
    if (const auto motivo = DatiMancantiSecco(m); !motivo.empty())
        throw vantor::EMovra(motivo);
    const auto& s = m.Solaio();
    const auto& g = m.DatiGen();
    const auto lim = m.GetDatiGen();
    const bool tipo11 = s.TipoSolaioGrufo() == 11;
    const bool lamiera = TipoSeccoLamiera(s.TipoSolaioGrufo());
    // A deck's sheet spans the whole strip: its forces are the strip's.
    const int nTravi = lamiera ? 1 : ContaElementi(s.LarghezzaStriscia(), s.Interasse());
    const bool inLegno = TipoSeccoInLegno(s.TipoSolaioGrufo());
    quarnet::WdT_MatWood legno;
    quarnet::TSezOmbrik profilo;
    TResistenzeLamiera resLamiera;
    // A deck's sheet and the steel profiles take the code's own factor, as
    // in the casting phase of the cast decks, not the steel record's.
    const double gammaLamiera = GammaM0Acciaio(g.Normativa());
    // The return values of the two lookups can be ignored because DatiMancantiSecco has already
    // made the same calls with success. A modulus that is not positive is replaced by 210000
    // N/mm².
    if (lamiera)
        resLamiera = ResistenzeLamieraSecco(s, m.MatSteel().fyk(), m.MatSteel().E() > 0 ? m.MatSteel().E() : 210000.0,
                                            gammaLamiera);
    else if (inLegno)
        LegnoMembrature(m.MatLegno(), legno);
    else
        ProfiloMembrature(s, m.MatSteel().fyk(), profilo);
    const uint8_t classe = static_cast<uint8_t>(ClasseServizio(g));

    // Deflections (cm) and the member geometry from the floor's check input.
    const auto in = BuildDatiInputVerifiche(m, &inv, nullptr, true);
    // A solver's value that is no finite number drops out of the member
    // checks' maxima (a member read as unloaded): the check stops on it.
    if (const auto t = AzioneNonNumerica(in); !t.empty())
        throw vantor::EMovra(t);
    const auto sbalzi = m.GetAsteSbalzi();

    // The load type of each action row of the envelopes (row r is action
    // r - 1 of the model's list).
    const auto tipi = m.GetListaTipiAzioni();
    // Fixed and user combinations are numbered in one run from 1 to nComb, the numbering used to
    // load them below.
    const int nComb = m.GetNumCombinazioniFisse(0, TV_Slv) + m.GetDatiCC(0).NumCombUtente(TV_Slv);
    if (nComb < 1)
        throw vantor::EMovra("Verifica delle travi del solaio a secco: nessuna combinazione allo stato limite ultimo.");

    TEsitoVerificheSecco r;
    // Starting below zero lets the first steel or timber member supply the summary even if its
    // ratio is 0.
    double peggiore = -1;
    // A deck's forces member by member, for its supports.
    std::vector<std::vector<TForzeTrave>> forzeLamiera;
    // One working envelope is reused for all members and combinations; each load below refills it.
    auto lavoro = std::make_unique<corlin::TDatiInviluppo>();
    for (int k = 0; k < m.NumAste(); ++k) {
        const auto& a = in.Aste[static_cast<std::size_t>(k)];
        const double L = a.L;
        // The joist's share of the composite section (γ method at this span).
        std::unique_ptr<checkdata::TSezioneCompostaSolaio> composta;
        const auto& t = s.DatiLegnoCls;
        if (tipo11) {
            // mm to cm. Joists 120 wide at a spacing of 500 give b = 12, i = 50 and a clear gap of
            // 38; the gap is held at zero if the width exceeds the spacing. The moduli are
            // multiplied by 10 to go from N/mm² to daN/cm².
            const double h = s.MisuraProfilo() / 10.0, b = s.LarghezzaTravetto() / 10.0, i = s.Interasse() / 10.0;
            composta = std::make_unique<checkdata::TSezioneCompostaSolaio>(checkdata::CalcolaSezioneEfficaceLegnoCls(
                L / 10.0, h, s.SpessoreLamiera() / 10.0, std::max(0.0, i - b), b, i, t.SpessSoletta() / 10.0,
                10.0 * m.MatLegno().E0mean(), 10.0 * m.MatCLS().Ecm(), t.PassoConnettori(), t.KConnettori()));
        }
        std::vector<TForzeTrave> forze(static_cast<std::size_t>(nComb));
        // Each combination's duration is that of its shortest-lasting action
        // that loads this member: an action with a coefficient but no load
        // (a service load of 0, a pattern on other spans) does not shorten
        // it.
        std::vector<uint8_t> durate(static_cast<std::size_t>(nComb), 0);
        for (int c = 1; c <= nComb; ++c) {
            inv.getDatiInviluppoCombSingola(TV_Slv, c, *lavoro);
            const auto d = inv.GetDiagAstaUtente(k + 1, TV_Slv, *lavoro, GruppoAste, nullptr, 1.0);
            auto& durata = durate[static_cast<std::size_t>(c - 1)];
            // Row 0 is no action, so the rows start at 1 and row r takes the type at r - 1.
            for (std::size_t riga = 1; riga < lavoro->PosAzioni.size() && riga <= tipi.size(); ++riga) {
                const uint8_t dr = DurataTipoCarico(tipi[riga - 1]);
                // A row that cannot raise the duration, or has no coefficient in this combination,
                // is dropped before the costly copy and second diagram below.
                if (dr <= durata || lavoro->C(GruppoAste, static_cast<int>(riga), 0) == 0)
                    continue;
                // Works on a copy because lavoro must keep its coefficients for the rows still to
                // come. With all other actions set to zero, the diagram shows what this action
                // alone does to the member.
                corlin::TDatiInviluppo sola = *lavoro;
                for (std::size_t altra = 1; altra < sola.PosAzioni.size(); ++altra)
                    if (altra != riga)
                        sola.C(GruppoAste, static_cast<int>(altra), 0) = 0;
                const auto da = inv.GetDiagAstaUtente(k + 1, TV_Slv, sola, GruppoAste, nullptr, 1.0);
                bool carica = false;
                // Indices 3, 5 and 6 are axial force, moment and shear. Any value above 1e-6 at
                // any point, in either envelope, counts as loading. A combination of permanent and
                // medium-term loads plus a short-term one that leaves this member unloaded
                // therefore stays at 2, not 3.
                for (std::size_t p = 0; p < NumPuntiVerifica && !carica; ++p)
                    for (int j : {3, 5, 6})
                        carica = carica || std::abs(da.Max.Valori[p][static_cast<std::size_t>(j)]) > 1e-6 ||
                                 std::abs(da.Min.Valori[p][static_cast<std::size_t>(j)]) > 1e-6;
                if (carica)
                    durata = dr;
            }
            for (std::size_t p = 0; p < NumPuntiVerifica; ++p) {
                const auto& v = d.Max.Valori[p];
                // These diagrams are computed here and are not part of the input tested above, so
                // they need their own check before they enter the maxima.
                if (!std::isfinite(v[3]) || !std::isfinite(v[5]) || !std::isfinite(v[6]))
                    throw vantor::EMovra("Risultati del calcolo del solaio non numerici (sollecitazioni allo stato "
                                         "limite ultimo): campata " +
                                         std::to_string(k + 1) + ", sezione " + std::to_string(p + 1) +
                                         ". Verifica non eseguita.");
                // One joist of the strip.
                double N = v[3] / nTravi, V = v[6] / nTravi, M = v[5] / nTravi;
                if (composta) {
                    const auto& q = *composta;
                    // The composite section's forces are split and the joist's part replaces N, V
                    // and M, so the timber check sees only what the joist itself carries. The
                    // arguments go in as M, N, V, unlike the stored order N, V, M.
                    const auto u = checkdata::CalcolaTensioniSezioneLegnoCls(M, N, V, q.a, q.n, q.ISol, q.IRinf, q.J0,
                                                                             q.Ieff, q.Asol, q.Arinf, q.Aeff,
                                                                             q.CoeffScorr, t.PassoConnettori());
                    N = u.NSol, V = u.VSol, M = u.MSol;
                }
                forze[static_cast<std::size_t>(c - 1)].NVM[p] = {N, V, M};
            }
        }
        double fRara = 0, fQp = 0;
        for (std::size_t p = 0; p < NumPuntiVerifica; ++p) {
            // Absolute values, so that an upward deflection counts as much as a downward one.
            fRara = std::max(fRara, std::abs(double(a.DefRara[p])));
            fQp = std::max(fQp, std::abs(double(a.DefQuasiPerm[p])));
        }
        // The list holds zero-based member indices, while the results carry k + 1. Cantilevers
        // take their own set of deflection limits.
        const bool sbalzo = std::find(sbalzi.begin(), sbalzi.end(), k) != sbalzi.end();
        const auto& limiti = sbalzo ? lim.LimitiSbalzo : lim.LimitiCampata;

        if (lamiera) {
            // Bending against the effective resistance of the moment's sign,
            // shear against the webs' buckling resistance, at every point of
            // every ultimate combination; the characteristic deflection
            // against L/250 where the floor gives no limit.
            double rm = 0, rv = 0, rmv = 0;
            int16_t combM = 1, combV = 1, sezM = 1;
            for (int c = 0; c < nComb; ++c)
                for (std::size_t p = 0; p < NumPuntiVerifica; ++p) {
                    const auto& f = forze[static_cast<std::size_t>(c)].NVM[p];
                    const double MRd = f[2] < 0 ? resLamiera.MRdNeg : resLamiera.MRdPos;
                    // A resistance that is not positive gives 1e30, which makes the check fail
                    // instead of dividing by zero.
                    const double x = MRd > 0 ? std::abs(f[2]) / MRd : 1e30;
                    const double y = resLamiera.VbRd > 0 ? std::abs(f[1]) / resLamiera.VbRd : 1e30;
                    // Only a strictly larger ratio replaces the stored one, so on a tie the first
                    // combination and point are reported. An unloaded member keeps combination 1
                    // and section 1.
                    if (x > rm)
                        rm = x, combM = static_cast<int16_t>(c + 1), sezM = static_cast<int16_t>(p + 1);
                    if (y > rv)
                        rv = y, combV = static_cast<int16_t>(c + 1);
                    // Bending with shear (and the solver's axial force, on
                    // the effective area when it thrusts).
                    rmv = std::max(rmv, RapportoFlessioneTaglio(f[0], f[0] < 0 ? resLamiera.NRdC : resLamiera.NRdT,
                                                                f[2], MRd, f[1], resLamiera.VbRd));
                }
            // Pushed once per member, as is r.Acciaio below, so that the support check finds
            // member k at index k in both lists.
            forzeLamiera.push_back(forze);
            const double rapporto = limiti[0] > 0 ? limiti[0] : 250;
            const double fMax = L / rapporto;           // mm
            const double freccia = 10 * fRara * resLamiera.FattoreFreccia; // cm → mm
            // With L = 4000 mm and a limit of 250, fMax is 16 mm. A deflection of 1.2 cm with a
            // factor of 1.25 becomes 15 mm, a ratio of about 0.94.
            const double rf = freccia / fMax;
            quarnet::Tbrask_RisVerAstaSteel e;
            auto& o = e.Output;
            using O = quarnet::TPontar_OffsetOutput;
            o.SetBoolean(quarnet::TPontar_Output::OffResistenzaEseguita, true);
            o.Set<float>(quarnet::TPontar_Output::OffRapportoResistenza, static_cast<float>(std::max(rm, rv)));
            o.Set<float>(O::RapportoTaglio, static_cast<float>(rv));
            o.Set<int16_t>(O::CombResistenza, rm >= rv ? combM : combV);
            o.Set<int16_t>(O::SezResistenza, sezM);
            o.Set<float>(O::MplyRd, static_cast<float>(1000 * resLamiera.MRdPos)); // daN·cm → N·mm
            o.Set<float>(O::VplzRd, static_cast<float>(10 * resLamiera.VbRd));      // daN → N
            o.SetBoolean(quarnet::TPontar_Output::OffDeformabilitaEseguita, true);
            o.Set<float>(quarnet::TPontar_Output::OffRapportoDeformabilita, static_cast<float>(rf));
            o.Set<float>(O::FrecciaMax, static_cast<float>(freccia));
            // Bit 1 marks the member checks as done; the support check later adds its own bits to
            // this value.
            o.Set<uint8_t>(O::LamieraVerifiche, 1);
            o.Set<float>(O::RapportoFlessioneTaglio, static_cast<float>(rmv));
            // Each comparison counts as 0 or 1. Ratios of 0.9, 1.1, 0.8 and 1.2 make two failed
            // checks.
            o.SetNumVerificheFallite((rm > 1) + (rv > 1) + (rf > 1) + (rmv > 1));
            e.NumAsta = k + 1;
            r.Superata = r.Superata && o.Superata();
            r.Acciaio.push_back(e);
            continue;
        }
        quarnet::TQORVA_Result_Verifiche migliore;
        quarnet::TGEN_fsRangeRECORD sommario;
        double rMax = -1, rMaxAcc = -1;
        quarnet::Tbrask_RisVerAstaSteel acciaio;
        quarnet::TGEN_fsRangeRECORD_Pontar sommarioAcc;
        // A run can hold a limited number of actions, so the combinations go through in batches
        // and the worst run is kept. If a run had room for 10, then 23 combinations would take
        // three runs of 10, 10 and 3.
        for (int c0 = 0; c0 < nComb; c0 += MaxUltimePerPassata) {
            const int nc = std::min(MaxUltimePerPassata, nComb - c0);
            quarnet::TQORVA_Geometria geo;
            geo.Parte1.Set<float>(0, static_cast<float>(L));
            quarnet::TQORVA_Azioni az;
            for (std::size_t p = 0; p < NumPuntiVerifica; ++p) {
                quarnet::TSezioneAsta se;
                // Distances are steps from the previous section, not positions along the member.
                // For L = 4000 the first is 0 and each later one 500, so the nine sections reach
                // the far end.
                se.Distanza = p == 0 ? 0.0f : static_cast<float>(L / 8);
                geo.Sez.push_back(se.Immagine());
                quarnet::TQORVA_StatiSez st;
                for (int j = 0; j < nc; ++j) {
                    const auto& f = forze[static_cast<std::size_t>(c0 + j)].NVM[p];
                    // Each action takes 44 bytes within a section's state. The moment changes unit
                    // here, from daN·cm to daN·m: 25000 becomes 250.
                    const std::size_t o = 44 * static_cast<std::size_t>(j);
                    st.Set<float>(o, static_cast<float>(f[0]));            // N daN
                    st.Set<float>(o + 8, static_cast<float>(f[1]));        // V daN
                    st.Set<float>(o + 12, static_cast<float>(f[2] / 100)); // M daN·m
                }
                az.StatiSez.push_back(st);
            }
            auto azione = [&](int j, uint8_t d) {
                const std::size_t o = 43 * static_cast<std::size_t>(j);
                az.AzBase.SetBoolean(o, true);
                az.AzBase.Set<uint8_t>(o + 22, d);
                az.AzBase.Set<int16_t>(o + 23, static_cast<int16_t>(j + 1));
                az.AzBase.Set<float>(o + 27, 1.0f);
            };
            // Ties combination i to the single action j with coefficient 1, because the forces
            // already contain the factors of the original combination. The coefficients start at o
            // + 4 and the duration sits at o + 204, which leaves room for 50 of them.
            auto combinazione = [&](int i, int j, uint8_t tipo, uint8_t d) {
                const std::size_t o = 243 * static_cast<std::size_t>(i);
                az.Comb.SetBoolean(o, true);
                az.Comb.Set<uint8_t>(o + 1, tipo);
                az.Comb.Set<int16_t>(o + 2, static_cast<int16_t>(i + 1));
                az.Comb.Set<float>(o + 4 + 4 * static_cast<std::size_t>(j), 1.0f);
                az.Comb.Set<uint8_t>(o + 204, d);
            };
            for (int j = 0; j < nc; ++j) {
                const uint8_t d = durate[static_cast<std::size_t>(c0 + j)];
                azione(j, d);
                combinazione(j, j, quarnet::INV_SLU, d);
            }
            // The two places kept free by MaxUltimePerPassata. They carry no forces; their indices
            // nc and nc + 1 are the ones at which the deflections are stored in Spostamenti below,
            // so the two must change together.
            azione(nc, 2);
            combinazione(nc, nc, quarnet::INV_RAR, 2);
            azione(nc + 1, 0);
            combinazione(nc + 1, nc + 1, quarnet::INV_QP, 0);

            if (!inLegno) {
                quarnet::TPontar_BClasse q(1);
                q.SetTyNorma(NormaAcciaio(g.Normativa()));
                const auto& acc = m.MatSteel();
                q.SetMatSteel({"", acc.fyk(), acc.ftk(), acc.E() > 0 ? acc.E() : 210000.0, gammaLamiera});
                q.SetMetodoVer(4);
                q.SetSezOmbrik(profilo);
                q.SetFunzElem(1);
                quarnet::TPontar_DtGen dg;
                dg.Materiale = {acc.fyk(), acc.ftk(), acc.E()};
                q.SetDatiGen(dg);
                q.SetGeom(geo);
                q.SetAzioniBase(az);
                // The number of sections is the one known to q, so az.StatiSez must hold a state
                // for each of them.
                for (int j = 0; j < q.NumSezioni(); ++j)
                    q.SetAzioniSuSez(j, az.StatiSez[static_cast<std::size_t>(j)]);
                q.SetCombCarico(az);
                // L/250 on the whole deflection where the floor gives no
                // limit (NTC 2018 Tab. 4.2.XII, floors).
                quarnet::TPontar_DeFo def;
                def.Umax = limiti[0] > 0 ? limiti[0] : 250;
                def.Uvar = limiti[1];
                def.Controfreccia = static_cast<int32_t>(lim.Controfreccia);
                // Steel receives the characteristic deflection alone. The centimetre value is
                // multiplied by 100, as for timber, so 1.2 cm is passed as 120.
                def.Spostamenti[static_cast<std::size_t>(nc)] = static_cast<float>(100 * fRara);
                q.SetDEF(def);
                q.DimIRR();
                q.DelmorALL(true);
                const auto& o = q.GetOutput();
                const double rr = std::max({o.RapportoResistenza(), o.RapportoStabilita(), o.RapportoDeformabilita()});
                // A failed run is kept even when its ratio is lower than that of an earlier run.
                // It raises rMaxAcc to 1e30, so a passing run that follows cannot take its place.
                if (rr > rMaxAcc || !o.Superata()) {
                    rMaxAcc = o.Superata() ? rr : 1e30;
                    acciaio.Output = o;
                    sommarioAcc = q.GetOVRUM();
                }
                continue;
            }
            quarnet::TQORVA_Cl q(1);
            q.InizializzaStruttura(0, 1, 1, 0, 0, 0, 0, classe, legno.GetBoolean(33));
            q.SetGeom(geo);
            q.SetAzioniBase(az);
            for (int j = 0; j < q.NumSezioni(); ++j)
                q.SetAzioniSuSez(j, az.StatiSez[static_cast<std::size_t>(j)]);
            q.SetCombCarico(az);
            q.SetMatLegno(legno);
            quarnet::TQORVA_DatiGenerali dg;
            dg.Titolo = "Trave " + std::to_string(k + 1);
            dg.ClasseServizio = classe;
            dg.Norma = NormaLegno(g.Normativa());
            dg.Mensola = sbalzo;
            q.SetDatiGEN(dg);
            const double b = s.LarghezzaTravetto();
            // The width is given as two halves on either side of the axis: a joist 120 wide is
            // passed as 60 and 60, followed by its depth.
            q.SetListaSez({true, static_cast<float>(b / 2), static_cast<float>(b / 2), s.MisuraProfilo()});
            // Limits L/Ui on the instantaneous and L/Ufn on the net final
            // deflection (NTC 2018 §4.4.7: L/300 and L/250 where the floor
            // gives none).
            quarnet::TQORVA_DatiDEFo def;
            def.Ui = limiti[0] > 0 ? limiti[0] : 300;
            def.Ufn = limiti[1] > 0 ? limiti[1] : 250;
            def.Uf = limiti[2];
            def.Controfreccia = static_cast<int32_t>(lim.Controfreccia);
            // Timber needs both deflections, the characteristic one at nc and the quasi-permanent
            // one at nc + 1, matching the two combinations added above.
            def.Spostamenti[static_cast<std::size_t>(nc)] = static_cast<float>(100 * fRara);
            def.Spostamenti[static_cast<std::size_t>(nc + 1)] = static_cast<float>(100 * fQp);
            q.SetDeFo(def);
            quarnet::TQORVA_Result_Verifiche ris;
            q.Design_TIMBER(true, true, ris, false, true, true);
            using O = quarnet::TQORVA_OffsetOutput;
            const double rr = std::max({ris.Get<float>(O::RapportoFlessione), ris.Get<float>(O::RapportoTaglio),
                                        ris.Get<float>(O::RapportoDeformabilita)});
            const bool valida = ris.Completata();
            // A run that did not complete outranks any ratio. Together with the break below, it
            // becomes the member's result and no later batch can hide it.
            if (!valida || rr > rMax) {
                rMax = valida ? rr : 1e30;
                migliore = ris;
                sommario = q.GetOVRUM();
            }
            if (!valida)
                break;
        }
        if (!inLegno) {
            acciaio.NumAsta = k + 1;
            r.Superata = r.Superata && acciaio.Output.Superata();
            r.Acciaio.push_back(acciaio);
            // The floor keeps the summary of its worst member only; on equal ratios the earlier
            // member stays.
            if (rMaxAcc > peggiore) {
                peggiore = rMaxAcc;
                r.SommarioAcciaio = sommarioAcc;
            }
            continue;
        }
        quarnet::Tbrask_RisVerAstaWood w;
        w.NumAsta = k + 1;
        w.Risultati = migliore;
        w.Esito = migliore.Superata() ? 1 : 0;
        r.Superata = r.Superata && w.Esito == 1;
        r.Legno.push_back(w);
        if (rMax > peggiore) {
            peggiore = rMax;
            r.Sommario = sommario;
        }
    }
    // Must follow the member loop: it reads the forces of both neighbours at each node and updates
    // results already pushed into r.
    if (lamiera)
        VerificaAppoggiLamieraSecco(in, resLamiera, m.MatSteel().fyk(),
                                    m.MatSteel().E() > 0 ? m.MatSteel().E() : 210000.0, gammaLamiera, forzeLamiera, r);
    // Taken last, when both lists are complete and the supports have been added to the sheet's
    // results.
    r.SenzaDomanda = MembratureSenzaDomanda(r.Acciaio, r.Legno);
    return r;
}

// Checks a strip of boards one metre wide spanning between joists, with one action and two
// sections. It throws EMovra listing all missing data; otherwise the result is returned as the
// timber calculation leaves it.
quarnet::TQORVA_Result_Verifiche VerificaTavolato(const Tpdl_class& m)
{
    const auto& s = m.Solaio();
    const auto& g = m.DatiGen();
    quarnet::WdT_MatWood legno;
    std::vector<std::string> manca;
    if (!LegnoMembrature(m.MatTavolato(), legno))
        manca.push_back("classe di resistenza del legno del tavolato");
    // For the boards this field is their thickness, used below as the depth of the section.
    if (!(s.SpessoreLamiera() > 0))
        manca.push_back("spessore del tavolato");
    if (!(s.Interasse() > 0))
        manca.push_back("interasse delle travi");
    if (!manca.empty()) {
        std::string t = "Verifica del tavolato non eseguibile: dati mancanti (";
        for (std::size_t i = 0; i < manca.size(); ++i)
            t += (i ? ", " : "") + manca[i];
        throw vantor::EMovra(t + ").");
    }
    const auto in = BuildDatiInputVerifiche(m, nullptr, nullptr, false);
    const auto sol = CalcolaSollecitazioniTavolato(in);
    // The boards span from joist to joist, so the joist spacing is the span of the check.
    const float L = s.Interasse();
    quarnet::TQORVA_Geometria geo;
    geo.Parte1.Set<float>(0, L);
    quarnet::TQORVA_Azioni az;
    // The support section takes the shear and the support moment, the
    // midspan one the span moment (daN, daN·m per metre of boards).
    const float V[2] = {sol.V, 0}, M[2] = {sol.Msup, sol.Mcamp}, d[2] = {0, L / 2};
    // With joists at 500 the sections lie at 0 and 250. The support has shear and moment together,
    // while midspan has moment only.
    for (int p = 0; p < 2; ++p) {
        quarnet::TSezioneAsta se;
        se.Distanza = d[p];
        geo.Sez.push_back(se.Immagine());
        quarnet::TQORVA_StatiSez st;
        st.Set<float>(8, V[p]);
        // Already in daN·m, so the division by 100 used for the joists does not apply. The axial
        // force at offset 0 is not written.
        st.Set<float>(12, M[p]);
        az.StatiSez.push_back(st);
    }
    // One medium-term action and its ultimate combination.
    az.AzBase.SetBoolean(0, true);
    // Code 2 is the medium-term duration of DurataTipoCarico. The same value is set in the
    // combination at offset 204, so action and combination agree.
    az.AzBase.Set<uint8_t>(22, 2);
    az.AzBase.Set<int16_t>(23, 1);
    az.AzBase.Set<float>(27, 1.0f);
    az.Comb.SetBoolean(0, true);
    az.Comb.Set<uint8_t>(1, quarnet::INV_SLU);
    az.Comb.Set<int16_t>(2, 1);
    az.Comb.Set<float>(4, 1.0f);
    az.Comb.Set<uint8_t>(204, 2);
    const uint8_t classe = static_cast<uint8_t>(ClasseServizio(g));
    quarnet::TQORVA_Cl q(1);
    q.InizializzaStruttura(0, 1, 1, 0, 0, 0, 0, classe, legno.GetBoolean(33));
    q.SetGeom(geo);
    q.SetAzioniBase(az);
    for (int j = 0; j < q.NumSezioni(); ++j)
        q.SetAzioniSuSez(j, az.StatiSez[static_cast<std::size_t>(j)]);
    q.SetCombCarico(az);
    q.SetMatLegno(legno);
    quarnet::TQORVA_DatiGenerali dg;
    dg.Titolo = "Tavolato";
    dg.ClasseServizio = classe;
    dg.Norma = NormaLegno(g.Normativa());
    q.SetDatiGEN(dg);
    // The boards bend flat: 1000 mm wide, their thickness deep.
    q.SetListaSez({true, 500.0f, 500.0f, s.SpessoreLamiera()});
    quarnet::TQORVA_Result_Verifiche ris;
    // No deflection data is set before this call, unlike for the joists, so the boards are given
    // neither displacements nor limits.
    q.Design_TIMBER(true, true, ris, false, false, true);
    return ris;
}

} // namespace pendrel
