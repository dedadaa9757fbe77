/*
 * Runs the checks of a floor and turns their packed numeric output into what a results window can
 * show: titled groups of rows, messages, pass or fail marks and pictures. EseguiVerificaSolaio
 * fills one output record; EsitoPunto, StatoPunto and RisultatiPunto then read that record for a
 * member (asta) and a point (j) on it. These three branch alike on TySolaio() and
 * CodiceTipoSolaio(), so a floor type added to one has to be added to the others. A second rule
 * runs through the file: a check without load leaves its factor at a cap, and such a factor is
 * marked as "without demand" instead of being shown as a result. The rest draws sections and the
 * static scheme, builds the rows of the steel and timber members, and writes the archive and the
 * short report.
 */
#include "modules/pendrel/Pdl_RisultatiVerifiche.h"

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <exception>
#include <system_error>
#include <unistd.h>

#include "modules/pendrel/Pdl_ArmatureSolaio.h"
#include "modules/pendrel/Pdl_DatiInput.h"
#include "modules/pendrel/Pdl_DisegnoSolaio.h"
#include "modules/pendrel/Pdl_LegnoCls.h"
#include "modules/pendrel/Pdl_Relazione.h"
#include "modules/pendrel/Pdl_Verifiche.h"
#include "modules/pendrel/pdl_class.h"
#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/quarnet/Delmor_bclass.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor/Zip.h"

namespace pendrel {

namespace {

// Codes 1 and 2 take the sheet's branches and codes 3 and 4 the panel's in the judging, display
// and drawing code below. The four together are the floors for which punching and the added bars
// are shown.
bool TipoLamiera(int t) { return t == 1 || t == 2; }
bool TipoPredalle(int t) { return t == 3 || t == 4; }

// Bounds-checked access to a table of members by points: a negative index, a missing member or a
// row too short gives nullptr, which callers take as "no result here". Rows may differ in length,
// so j is tested against its own row. The pointer aims into the vector and lasts as long as that
// is left unchanged.
template <typename T>
const T* Voce(const std::vector<std::vector<T>>& v, int asta, int j)
{
    if (asta < 0 || j < 0 || static_cast<std::size_t>(asta) >= v.size())
        return nullptr;
    const auto& r = v[static_cast<std::size_t>(asta)];
    return static_cast<std::size_t>(j) < r.size() ? &r[static_cast<std::size_t>(j)] : nullptr;
}

// The same access for lists with one entry per member, such as the deflections, which have no
// point index.
template <typename T>
const T* Voce(const std::vector<T>& v, int asta)
{
    return asta >= 0 && static_cast<std::size_t>(asta) < v.size() ? &v[static_cast<std::size_t>(asta)] : nullptr;
}

// Numbers as the window writes them; moments kept in daN·cm shown in daN·m.
std::string N(double v, int d = 0) { return floatS(v, d); }
std::string M(double v) { return floatS(v / 100.0, 0); }

// The crack-width results of a point, when the check made them there.
bool FessurazionePresente(const quarnet::Tpdl_Dati_Output_ProgTCont& out, int asta, int j)
{
    // Either combination is enough. An entry out of range counts as not made, just like one whose
    // Presente is 0.
    const auto* f = Voce(out.FessFreq, asta, j);
    const auto* q = Voce(out.FessQPerm, asta, j);
    return (f != nullptr && f->Presente != 0) || (q != nullptr && q->Presente != 0);
}

// The four deflection families of a member: phase 1, characteristic,
// frequent, quasi-permanent.
std::array<const quarnet::Tpdl_RisVer_Deform_TravCont*, 4> Frecce(const quarnet::Tpdl_Dati_Output_ProgTCont& out,
                                                                   int asta)
{
    // The order is a contract: position k is also the index into out.Presenti and the column
    // number in MostraDeformabilita, and k = 0 has to stay phase 1 for FrecciaFatta.
    return {Voce(out.DefFase1, asta), Voce(out.DefCarat, asta), Voce(out.DefFreq, asta), Voce(out.DefQPerm, asta)};
}

// A deflection family counts where the check made it (phase 1 on two-phase
// floors only) and holds a result for the member.
bool FrecciaFatta(const quarnet::Tpdl_Dati_Output_ProgTCont& out, std::size_t k, bool duefasi,
                  const quarnet::Tpdl_RisVer_Deform_TravCont* r)
{
    // A true result also promises that r is not null, so callers dereference the family's pointer
    // right after this test.
    return r != nullptr && out.Presenti[k] != 0 && (k != 0 || duefasi);
}

// With fattore false the group has no factor of its own and Fs stays at 0, which must then not be
// read as a failure.
TGruppoRisultati Gruppo(std::string titolo, std::vector<TRigaRisultato> righe, bool fattore, float fs = 0)
{
    TGruppoRisultati g;
    g.Titolo = std::move(titolo);
    g.Righe = std::move(righe);
    g.ConFattore = fattore;
    g.Fs = fs;
    return g;
}

// A group whose record holds a value that is no finite number: failed at
// 0, its reason as the group's last line.
void NonNumerico(TGruppoRisultati& g, bool nonNumerico)
{
    // Call this last on a group: it overrides the SenzaDomanda flags that the caller works out
    // first, so that a broken record can't pass as one without load.
    if (!nonNumerico)
        return;
    g.Righe.push_back({TestoValoriNonNumerici, {}});
    g.Fs = 0;
    g.SenzaDomanda = false;
    // The number of columns is kept and each mark is cleared; a group without columns stays
    // without marks.
    g.ColonneSenzaDomanda.assign(g.ColonneSenzaDomanda.size(), false);
}

} // namespace

// Checks the floor as the model describes it, with inv1 and inv2 handed on to the input builder.
// The model is const: the switch forced below is set in the built input, not in the model. Pass
// ingresso to receive that input too, or null to do without it.
quarnet::Tpdl_Dati_Output_ProgTCont EseguiVerificaSolaio(const Tpdl_class& m, corlin::TPreparaDatiInviluppo* inv1,
                                                         corlin::TPreparaDatiInviluppo* inv2,
                                                         Tpdl_DatiInput_ProgTCont* ingresso)
{
    auto in = BuildDatiInputVerifiche(m, inv1, inv2, true);
    // The run always checks the support widths; the model keeps its switch.
    in.DatiGen.VerLarghezzaAppoggi(1);
    // Value-initialised, so whatever the check doesn't fill is zero or empty, which the readers
    // below take as "not made".
    quarnet::Tpdl_Dati_Output_ProgTCont out{};
    VerificaSolaio(in, DiametriAmmessi(in.DatiGen), out);
    // Moved after the check has used it, since the move gives the input away. The caller gets it
    // as it was checked, with the support widths switched on.
    if (ingresso != nullptr)
        *ingresso = std::move(in);
    return out;
}

// The code is the index into the table, with 0 for success, so the order of the texts is fixed.
// The entry for code 9 is written as two adjacent literals that the language joins into one; a
// comma between them would shift each text after it.
std::string MessaggioVerificaSolaio(int codice)
{
    static const char* const testi[] = {
        "Verifica OK",
        "La verifica a deformabilita' ha avuto esito negativo",
        "La verifica a deformabilita' in fase 1 ha avuto esito negativo",
        "La verifica a deformabilita' in fase 2 ha avuto esito negativo",
        "La verifica di resistenza ha avuto esito negativo",
        "La verifica di resistenza in fase 1 ha avuto esito negativo",
        "La verifica a flessione in fase 2 ha avuto esito negativo",
        "La verifica a taglio in fase 2 ha avuto esito negativo",
        "La verifica a punzonamento ha avuto esito negativo",
        "L'armatura disposta all'intradosso non è sufficiente a sopportare, allo stato limite ultimo, una forza di "
        "trazione pari al taglio",
        "Geometria della sezione incompatibile con le prescrizioni di Norma",
        "Larghezza degli appoggi inferiore ai minimi di prescrizione di Norma",
        "La verifica a fessurazione ha avuto esito negativo",
        "La verifica dei connettori ha avuto esito negativo",
        "t=0 : Verifica del solaio collaborante cls-legno fallita.",
        "t=INF. : Verifica del solaio collaborante cls-legno fallita.",
        "Verifica di deformabilità del solaio collaborante cls-legno fallita.",
    };
    // The bound 16 is the last index of the table and has to grow with it. A code outside the
    // range gives an empty text.
    return codice >= 0 && codice <= 16 ? testi[codice] : std::string();
}

// Codes start at 1 and step by an eighth of the length: 1 is the start, 5 is midspan (4/8) and 9
// is the end. Code 0, as found in a zeroed record, gives an empty name.
std::string NomePuntoVerifica(int codice)
{
    static const char* const nomi[] = {"Iniziale", "a 1/8", "a 1/4", "a 3/8", "mezzeria",
                                       "a 5/8",    "a 3/4", "a 7/8", "Finale"};
    return codice >= 1 && codice <= 9 ? nomi[codice - 1] : std::string();
}

// A factor of exactly 1 passes. A NaN compares false and so fails, without a test of its own.
bool FattoreVerificato(float fs) { return fs >= 1.0f; }

// For display only; judgements use the number itself. A factor of 250 is written ">100", while 100
// is still written as a number.
std::string TestoFattoreSicurezza(float fs) { return fs > 100.0f ? ">100" : floatS(fs, 2); }

// Splits a length d among nine equally spaced points, giving each the stretch nearest to it. With
// d = 800 the seven inner points get 100 each and the two ends 50 each, which adds up to 800
// again.
std::array<float, 9> LunghezzeTratti(float d)
{
    std::array<float, 9> l;
    l.fill(d / 8);
    l[0] = l[8] = d / 16;
    return l;
}

// Maps a member to its span by counting the holding nodes passed before it. With four nodes held
// as hinge, prop, hinge, hinge, members 0 and 1 are both in span 0, because the prop doesn't close
// a span, and member 2 is in span 1. The first node is not counted.
int CampataDellAsta(const Tpdl_class& m, int asta)
{
    // A span closes at a node that holds the beams in service: a prop held
    // them only while the slab was cast (the composite check's own spans).
    int s = 0;
    for (int i = 0; i < asta && i + 1 < m.NumNodi(); ++i) {
        const auto v = m.GetVincE(i + 1);
        if (v != Tpdl_VincE::VE_Libero && v != Tpdl_VincE::VE_Puntello)
            ++s;
    }
    // The second loop bound keeps the node index valid for a member number past the end; a
    // negative one gives span 0.
    return s;
}

// Judges a point by the checks that apply to its floor type. A record that isn't there fails
// nothing, so true means "no failure found", not "everything was checked". The scope differs by
// check: bending and shear are per point, deflection per member, and punching once for the floor,
// so a failed punching check fails each point of a cast two-phase floor.
bool EsitoPunto(const Tpdl_class& m, const quarnet::Tpdl_Dati_Output_ProgTCont& out, int asta, int j)
{
    const bool duefasi = m.TySolaio() == 0;
    const int tipo = m.CodiceTipoSolaio();
    bool ok = true;
    // A record holding a value that is no finite number fails, whatever
    // its factor.
    auto passa = [&ok](const auto* r) {
        // One failing record is enough: ok is only ever set to false here and never back to true.
        if (r != nullptr && (!FattoreVerificato(r->CoefSic) || ValoriNonNumerici(*r)))
            ok = false;
    };
    // The sheet's phase-1 checks pass together.
    auto fase1 = [&] {
        // The factor comes from FattoreLamieraFase1 instead of CoefSic alone, because the sheet's
        // record carries separate factors for stresses, for bending with shear, and for the
        // support.
        if (const auto* e = Voce(out.ResistFase1, asta, j);
            e != nullptr && (!FattoreVerificato(FattoreLamieraFase1(*e)) || ValoriNonNumerici(*e)))
            ok = false;
    };
    // A one-phase floor has the sheet's own checks and the deflections to judge, and none of the
    // phase-2 checks.
    if (!duefasi)
        fase1();
    else if (TipoLamiera(tipo)) {
        fase1();
        passa(Voce(out.Flessione, asta, j));
        if (FessurazionePresente(out, asta, j)) {
            passa(Voce(out.FessFreq, asta, j));
            passa(Voce(out.FessQPerm, asta, j));
        }
    } else if (TipoPredalle(tipo))
        passa(Voce(out.Flessione, asta, j));
    else if (tipo == 12) {
        // Type 12 keeps its results by span, not by member, so the member is mapped first. Both
        // result sets are read, and a failure in either fails the point; a span missing from a set
        // is passed over.
        const int s = CampataDellAsta(m, asta);
        for (bool inf : {false, true}) {
            const auto t = LeggiRisultatiLegnoCls(out, inf);
            if (s >= 0 && static_cast<std::size_t>(s) < t.Elementi.size() && !t.Elementi[static_cast<std::size_t>(s)].Ok)
                ok = false;
        }
    }
    // Type 12 was judged by its elements above and doesn't use the shear record or the punching
    // values.
    if (duefasi && tipo != 12) {
        passa(Voce(out.Taglio, asta, j));
        // Punching is checked on cast decks and panels only.
        if ((TipoLamiera(tipo) || TipoPredalle(tipo)) &&
            (!FattoreVerificato(out.PunzCoefSic) || PunzonamentoNonNumerico(out)))
            ok = false;
    }
    // Deflection results have no point index, so the points of one member share this part of the
    // outcome.
    const auto f = Frecce(out, asta);
    for (std::size_t k = 0; k < 4; ++k)
        if (FrecciaFatta(out, k, duefasi, f[k]))
            passa(f[k]);
    return ok;
}

// Each with the factor at its cap: a failing factor (a panel section
// without bars fails at 0 with no moment) is never taken for one.
bool SenzaDomandaFlessione(const quarnet::Tpdl_RisVer_Flex_ValRes_Camp& e, bool lamiera)
{
    // For a sheet deck the axial force is ignored, in line with its group, which shows moments
    // alone. With Msd = 0 and Nsd = 500 a sheet deck has no demand, while a panel has one.
    return e.Msd == 0 && (lamiera || e.Nsd == 0) && FattoreVerificato(e.CoefSic) && !ValoriNonNumerici(e);
}
bool SenzaDomandaTaglio(const quarnet::Tpdl_RisVer_Taglio_Elem& e)
{
    // The limit is 1 instead of 0 because a shear of that size is rounding left over from the
    // solver; MostraTaglio relies on the same limit.
    return e.Vsd <= 1 && FattoreVerificato(e.CoefSic) && !ValoriNonNumerici(e);
}
bool SenzaDomandaFessurazione(const quarnet::Tpdl_RisVer_Fessuraz_Elem& f)
{
    return f.Valore == 0 && FattoreVerificato(f.CoefSic) && !ValoriNonNumerici(f);
}
bool SenzaDomandaConnettore(const quarnet::Tpdl_RisVer_Fessuraz_Elem& p)
{
    return p.Valore == 0 && FattoreVerificato(p.CoefSic) && !ValoriNonNumerici(p);
}
bool SenzaDomandaPunzonamento(const quarnet::Tpdl_Dati_Output_ProgTCont& out)
{
    // A punching resistance above 0 is required as well, so a record left at zero is not taken for
    // an unloaded floor.
    return out.PunzVsd == 0 && out.PunzVrd > 0 && FattoreVerificato(out.PunzCoefSic) && !PunzonamentoNonNumerico(out);
}
bool SenzaDomandaFreccia(const quarnet::Tpdl_RisVer_Deform_TravCont& r)
{
    return r.Freccia == 0 && FattoreVerificato(r.CoefSic) && !ValoriNonNumerici(r);
}

// Gives three outcomes: failed, passed under load, or passed with nothing to resist. Failure is
// settled first, so the code below just looks for one check with a demand. Its branches have to
// mirror those of EsitoPunto: a check judged there but left out here could mark a loaded point as
// not loaded.
TStatoPunto StatoPunto(const Tpdl_class& m, const quarnet::Tpdl_Dati_Output_ProgTCont& out, int asta, int j)
{
    if (!EsitoPunto(m, out, asta, j))
        return TStatoPunto::NonVerificato;
    // The checks EsitoPunto judges at the point, looked at for a demand.
    const bool duefasi = m.TySolaio() == 0;
    const int tipo = m.CodiceTipoSolaio();
    // Starts at false, so a point that passes and has no records at all ends as NonSollecitato.
    bool domanda = false;
    auto fase1 = [&] {
        if (const auto* e = Voce(out.ResistFase1, asta, j); e != nullptr && !SenzaDomandaLamieraFase1(*e))
            domanda = true;
    };
    auto flessione = [&](bool lamiera) {
        // A missing record adds no demand, just as it causes no failure in EsitoPunto.
        if (const auto* e = Voce(out.Flessione, asta, j); e != nullptr && !SenzaDomandaFlessione(*e, lamiera))
            domanda = true;
    };
    if (!duefasi)
        fase1();
    else if (TipoLamiera(tipo)) {
        fase1();
        flessione(true);
        // Presente is tested again for each combination, since FessurazionePresente is already
        // true when just one of the two was made.
        if (FessurazionePresente(out, asta, j))
            for (const auto* f : {Voce(out.FessFreq, asta, j), Voce(out.FessQPerm, asta, j)})
                if (f != nullptr && f->Presente != 0 && !SenzaDomandaFessurazione(*f))
                    domanda = true;
    } else if (TipoPredalle(tipo))
        flessione(false);
    else if (tipo == 12) {
        const int s = CampataDellAsta(m, asta);
        for (bool inf : {false, true}) {
            // The span counts as not loaded only if Tutte() holds for it in both result sets.
            const auto t = LeggiRisultatiLegnoCls(out, inf);
            if (s >= 0 && static_cast<std::size_t>(s) < t.Elementi.size() &&
                !SenzaDomandaLegnoCls(t.Elementi[static_cast<std::size_t>(s)]).Tutte())
                domanda = true;
        }
    }
    if (duefasi && tipo != 12) {
        if (const auto* t = Voce(out.Taglio, asta, j); t != nullptr && !SenzaDomandaTaglio(*t))
            domanda = true;
        // Punching belongs to the whole floor: once there is a punching load, no point of a cast
        // two-phase floor can be NonSollecitato.
        if ((TipoLamiera(tipo) || TipoPredalle(tipo)) && !SenzaDomandaPunzonamento(out))
            domanda = true;
    }
    // The deflection counts for each floor type, type 12 and the one-phase floors included.
    const auto f = Frecce(out, asta);
    for (std::size_t k = 0; k < 4; ++k)
        if (FrecciaFatta(out, k, duefasi, f[k]) && !SenzaDomandaFreccia(*f[k]))
            domanda = true;
    return domanda ? TStatoPunto::Verificato : TStatoPunto::NonSollecitato;
}

// Titles serve as keys and are compared exactly, so the uneven spacing in titles such as "FASE 2
// -VERIFICA FLESSIONE" matters to whoever looks them up. The pointer is valid while Gruppi is
// unchanged; null means the point has no such group.
const TGruppoRisultati* TRisultatiPunto::Gruppo(const std::string& titolo) const
{
    for (const auto& g : Gruppi)
        if (g.Titolo == titolo)
            return &g;
    return nullptr;
}

// The stress check of the sheet while the slab is cast. With admissible stresses just the label of
// the limit changes; the value is e.Fd in both cases.
TGruppoRisultati MostraResistenzaLamiera(const quarnet::Tpdl_RisVer_Resist_Elem& e, const TResistenzaAcciaioLamiera& a)
{
    auto g = Gruppo("FASE 1 - VERIFICA RESISTENZA",
                  {{"Tz [daN]", {N(e.Vsd)}},
                   {"My [daNm]", {M(e.Msd)}},
                   {"sd [daN/cm²]", {N(e.Sid)}},
                   {a.Ammissibili ? "σ amm [daN/cm²]" : "fd [daN/cm²]", {N(e.Fd)}}},
                  true, e.CoefSic);
    g.SenzaDomanda = SenzaDomandaTensioniLamiera(e);
    NonNumerico(g, ValoriNonNumerici(e));
    return g;
}

std::string NotaResistenzeAmmissibili(const TResistenzaAcciaioLamiera& a)
{
    return "Resistenze divise per fy/σ amm = " + floatS(a.Gamma, 2);
}

// Shows the sheet's further checks, each with its own factor. Verifiche is a set of bits, and a
// group is made just for the bits that are set, so the result may be empty.
std::vector<TGruppoRisultati> MostraVerificheLamiera(const quarnet::Tpdl_RisVer_Resist_Elem& e,
                                                     const TResistenzaAcciaioLamiera& a)
{
    using R = quarnet::Tpdl_RisVer_Resist_Elem;
    std::vector<TGruppoRisultati> g;
    if ((e.Verifiche & R::FlessioneTaglio) != 0) {
        std::vector<TRigaRisultato> righe = {{"My [daNm]", {M(e.MsdFV)}},
                                             {"Tz [daN]", {N(e.VsdFV)}},
                                             {"Mc,Rd [daNm]", {M(e.MRdFV)}},
                                             {"Vb,Rd [daN]", {N(e.VbRd)}}};
        // A row without values is a plain note under the figures; the notes further down work the
        // same way.
        if (a.Ammissibili)
            righe.push_back({NotaResistenzeAmmissibili(a), {}});
        g.push_back(Gruppo("FASE 1 - VERIFICA FLESSIONE E TAGLIO", std::move(righe), true, e.CoefFV));
        g.back().SenzaDomanda = SenzaDomandaFlessioneTaglioLamiera(e);
        // The test covers the whole record, so one value that is no number fails the support group
        // below as well as this one.
        NonNumerico(g.back(), ValoriNonNumerici(e));
    }
    if ((e.Verifiche & R::Appoggio) != 0) {
        std::vector<TRigaRisultato> righe = {{"Reazione [daN]", {N(e.Fed)}},
                                             {"la [mm]", {N(e.La)}},
                                             {"Rw,Rd [daN]", {N(e.RwRd)}},
                                             {"My appoggio [daNm]", {M(e.MedApp)}}};
        if (a.Ammissibili)
            righe.push_back({NotaResistenzeAmmissibili(a), {}});
        // This bit tells the reader that the width in the "la" row was assumed and not taken from
        // the input.
        if ((e.Verifiche & R::LarghezzaAssunta) != 0)
            righe.push_back({"Larghezza dell'appoggio non data: la = 10 mm", {}});
        if ((e.Verifiche & R::FuoriCampo) != 0)
            righe.push_back({"Anime fuori dal campo della formula: Rw,Rd nulla", {}});
        g.push_back(Gruppo("FASE 1 - VERIFICA APPOGGIO", std::move(righe), true, e.CoefApp));
        g.back().SenzaDomanda = SenzaDomandaAppoggioLamiera(e);
        NonNumerico(g.back(), ValoriNonNumerici(e));
    }
    return g;
}

TGruppoRisultati MostraFlessioneLamiera(const quarnet::Tpdl_RisVer_Flex_ValRes_Camp& e)
{
    auto g = Gruppo("FASE 2 -VERIFICA FLESSIONE", {{"My [daNm]", {M(e.Msd)}}, {"MyRd [daNm]", {M(e.Mrd)}}}, true,
                    e.CoefSic);
    // No moment: the section's neutral entry, nothing checked.
    g.SenzaDomanda = SenzaDomandaFlessione(e, true);
    NonNumerico(g, ValoriNonNumerici(e));
    return g;
}

TGruppoRisultati MostraFessurazione(const quarnet::Tpdl_RisVer_Fessuraz_Elem& f,
                                    const quarnet::Tpdl_RisVer_Fessuraz_Elem& q)
{
    // Read by value: the record is packed, its floats unaligned.
    const float fsF = f.CoefSic, fsQ = q.CoefSic;
    // A combination without a hogging moment at the support leaves its
    // entry at the check's cap: no crack width was worked out for it (a
    // section that does not crack under a moment keeps its pass).
    const bool senzaF = SenzaDomandaFessurazione(f), senzaQ = SenzaDomandaFessurazione(q);
    // A combination without demand gets an empty cell, so that its capped factor is not read as a
    // result.
    auto fs = [](float v, bool senza) { return senza ? std::string() : TestoFattoreSicurezza(v); };
    // Only factors with a demand compete for the bar. With 1.20 for the frequent combination and
    // the other one without demand, the bar shows 1.20; with 1.20 and 0.90, both under load, it
    // shows 0.90. If neither has a demand the number is a mere cap, and SenzaDomanda below says
    // so.
    auto g = Gruppo("FASE 2-VERIFICA FESSURAZIONE",
                    {{" MSd.......[daN m]", {M(f.Valore), M(q.Valore)}},
                     {" Wlim......[mm]", {N(f.Limite, 2), N(q.Limite, 2)}},
                     {" Wd........[mm]", {N(f.Calcolato, 2), N(q.Calcolato, 2)}},
                     {"F.S.", {fs(fsF, senzaF), fs(fsQ, senzaQ)}}},
                    // The group's bar shows the worse of those checked.
                    true, senzaF ? fsQ : senzaQ ? fsF : std::min(fsF, fsQ));
    g.Colonne = {"C.Freq.", "C.Q.Perm."};
    g.ColonneSenzaDomanda = {senzaF, senzaQ};
    // The whole group is without demand only if both columns are; a single idle column is marked
    // by itself.
    g.SenzaDomanda = senzaF && senzaQ;
    NonNumerico(g, ValoriNonNumerici(f) || ValoriNonNumerici(q));
    return g;
}

// The phase-1 record of a panel is read by offset: each number is the position of a float in it,
// so 28 and 32 are neighbours holding the shear and its resistance. The offsets have to follow the
// record's layout. The group carries no factor.
TGruppoRisultati MostraResistenzaFase1(const quarnet::Tpdl_RisVer_VR_Flex_Elem_PredF1& p)
{
    return Gruppo("FASE 1 - VERIFICA RESISTENZA",
                  {{"MSd + .........[daN m]", {M(p.Get<float>(4))}},
                   {"MRd + .........[daN m]", {M(p.Get<float>(12))}},
                   {"MSd - ..........[daN m]", {M(p.Get<float>(16))}},
                   {"MRd - ..........[daN m]", {M(p.Get<float>(24))}},
                   {"VSd.............[daN]", {N(p.Get<float>(28))}},
                   {"VRd.............[daN]", {N(p.Get<float>(32))}}},
                  false);
}

// Unlike the sheet deck's group, this one shows the axial force, so a section counts as without
// demand only if both the force and the moment are zero.
TGruppoRisultati MostraResistenzaFase2(const quarnet::Tpdl_RisVer_Flex_ValRes_Camp& e)
{
    auto g = Gruppo("FASE 2 - VERIFICA RESISTENZA",
                    {{"NSd.............[daN]", {N(e.Nsd)}},
                     {"MySd............[daN m]", {M(e.Msd)}},
                     {"NRd.............[daN]", {N(e.Nrd)}},
                     {"MyRd............[daN m]", {M(e.Mrd)}}},
                    true, e.CoefSic);
    g.SenzaDomanda = SenzaDomandaFlessione(e, false);
    NonNumerico(g, ValoriNonNumerici(e));
    return g;
}

TGruppoRisultati MostraTaglio(const quarnet::Tpdl_RisVer_Taglio_Elem& e)
{
    auto g = Gruppo("FASE 2 - VERIFICA TAGLIO",
                    {{"VSd..................[daN]", {N(e.Vsd)}}, {"VV,rd.................[daN]", {N(e.Vrd)}}}, true,
                    e.CoefSic);
    // A shear of the solver's round-off (1 daN at most) is none: the check
    // leaves its cap there.
    g.SenzaDomanda = SenzaDomandaTaglio(e);
    NonNumerico(g, ValoriNonNumerici(e));
    return g;
}

// One integer packs the count and the diameter of the added bars at the top (ns, ps) and at the
// bottom (ni, pi). Two bars of 12 at the top read "2 Ø12".
TGruppoRisultati MostraArmaturaAggiuntiva(int32_t armatura)
{
    int ns = 0, ps = 0, ni = 0, pi = 0;
    SpacchettaArmProg(armatura, ns, ps, ni, pi);
    auto barre = [](int n, int p) { return std::to_string(n) + " Ø" + std::to_string(p); };
    return Gruppo("ARMATURA LONGITUDINALE Add.", {{"Superiore", {barre(ns, ps)}}, {"Inferiore", {barre(ni, pi)}}},
                  false);
}

// Takes no member or point, because the floor has a single punching result. The values are shown
// in kN as stored, without conversion.
TGruppoRisultati MostraPunzonamento(const quarnet::Tpdl_Dati_Output_ProgTCont& out)
{
    auto g = Gruppo("FASE 2 - VERIFICA PUNZONAMENTO",
                    {{"VSd...................[kN]", {N(out.PunzVsd, 2)}},
                     {"VP,rd..................[kN]", {N(out.PunzVrd, 2)}}},
                    true, out.PunzCoefSic);
    // No load to punch: the check's cap of 100 is no factor of the floor.
    g.SenzaDomanda = SenzaDomandaPunzonamento(out);
    NonNumerico(g, PunzonamentoNonNumerico(out));
    return g;
}

TGruppoRisultati MostraDeformabilita(const quarnet::Tpdl_Dati_Output_ProgTCont& out, int asta, bool duefasi)
{
    // One column per family, "-" where the check was not made; the group's
    // factor is the smallest of those made.
    const auto f = Frecce(out, asta);
    // The factor starts at 0 and is replaced by the first family that has a demand.
    TGruppoRisultati g = Gruppo("VERIFICA DI DEFORMABILITA", {}, true, 0);
    g.Colonne = {"Fase 1", "C.Caratt.", "C.Freq.", "C.Q.Perm."};
    g.Righe = {{"Luce di calcolo        [mm]", {}},
               {"Freccia ammissibile [mm]", {}},
               {"Sezione..........................", {}},
               {"Freccia di calcolo    [mm]", {}},
               {"F.S.", {}}};
    // primo stays true until a family with a demand turns up, so the minimum starts from a real
    // factor and not from the 0 above. With 1.80, an idle family, 1.10 and one not made, Fs ends
    // at 1.10.
    bool primo = true, fatte = false, nonNumerico = false;
    g.ColonneSenzaDomanda.assign(4, false);
    for (std::size_t k = 0; k < 4; ++k) {
        const bool fatta = FrecciaFatta(out, k, duefasi, f[k]);
        // A family that was not made gets an empty record here, so its pointer, which may be null,
        // is never followed.
        const auto e = fatta ? *f[k] : quarnet::Tpdl_RisVer_Deform_TravCont{};
        // A member that does not deflect keeps the check's cap: its factor
        // cell is left empty, shown as a factor without demand.
        const bool senza = fatta && SenzaDomandaFreccia(e);
        g.Righe[0].Valori.push_back(fatta ? N(e.Luce, 2) : "-");
        g.Righe[1].Valori.push_back(fatta ? N(e.FrecciaAmm, 2) : "-");
        g.Righe[2].Valori.push_back(fatta ? NomePuntoVerifica(e.Sezione) : "-");
        g.Righe[3].Valori.push_back(fatta ? N(e.Freccia, 2) : "-");
        // Three different cells: "-" for a check not made, empty for one without demand, and the
        // factor otherwise.
        g.Righe[4].Valori.push_back(!fatta ? "-" : senza ? std::string() : TestoFattoreSicurezza(e.CoefSic));
        g.ColonneSenzaDomanda[k] = senza;
        fatte = fatte || fatta;
        nonNumerico = nonNumerico || (fatta && ValoriNonNumerici(e));
        if (fatta && !senza) {
            g.Fs = primo ? e.CoefSic : std::min(g.Fs, e.CoefSic);
            primo = false;
        }
    }
    // No deflection check made: nothing to judge, nothing failed; those
    // made all without displacement: no factor, no mark.
    g.ConFattore = fatte;
    // If checks were made and primo is still true, none of them had a demand.
    g.SenzaDomanda = fatte && primo;
    NonNumerico(g, nonNumerico);
    return g;
}

// Collects everything the window shows for one point: groups in display order, then messages and
// their colour. The groups belong to the point or its member, but the messages come from codes
// kept once for the floor, so a failure elsewhere on the floor shows here too.
TRisultatiPunto RisultatiPunto(const Tpdl_class& m, const quarnet::Tpdl_Dati_Output_ProgTCont& out, int asta, int j)
{
    TRisultatiPunto r;
    const bool duefasi = m.TySolaio() == 0;
    const int tipo = m.CodiceTipoSolaio();
    // Type 12 has its own text in place of groups and leaves early, without messages. Its input is
    // built again from the model, without envelopes, because the text needs it next to the
    // results.
    if (tipo == 12) {
        r.LegnoCls = true;
        const auto in = BuildDatiInputVerifiche(m, nullptr, nullptr, false);
        r.Testo = TestoVerificaLegnoCls(in, out, CampataDellAsta(m, asta));
        return r;
    }
    // Code 0 adds nothing. Any other code adds its text and turns the messages red, and nothing
    // later turns them back to green.
    auto messaggio = [&](std::size_t slot) {
        const int c = out.Codici[slot];
        if (c != 0) {
            r.Messaggi.push_back(MessaggioVerificaSolaio(c));
            r.Colore = TColoreMessaggi::Rosso;
        }
    };
    // Returns a copy, or a zeroed record where the point has none, so the groups below can be
    // built without null tests.
    auto voce = [&](const auto& v) {
        const auto* e = Voce(v, asta, j);
        return e != nullptr ? *e : std::decay_t<decltype(*e)>{};
    };
    const bool gettato = TipoLamiera(tipo) || TipoPredalle(tipo);
    // The sheet's own checks where the run made them (casting phase of a
    // cast deck): a floor without them shows no group of zeros.
    auto fase1 = [&] {
        // The return value tells whether the sheet's record exists. The one-phase branch uses it
        // to choose its message; the cast deck ignores it and simply shows no group.
        const auto* e = Voce(out.ResistFase1, asta, j);
        if (e == nullptr)
            return false;
        const auto acciaio = ResistenzaAcciaioLamiera(m.DatiGen(), m.MatSteel().fyk());
        r.Gruppi.push_back(MostraResistenzaLamiera(*e, acciaio));
        for (auto& g : MostraVerificheLamiera(*e, acciaio))
            r.Gruppi.push_back(std::move(g));
        messaggio(EsitoResistenzaFase1);
        return true;
    };
    if (!duefasi) {
        // A one-phase floor's members are checked member by member, in the
        // dry floors' window.
        if (!fase1())
            r.Messaggi.push_back(TestoVerificheASecco);
    } else {
        if (TipoLamiera(tipo)) {
            fase1();
            r.Gruppi.push_back(MostraFlessioneLamiera(voce(out.Flessione)));
            messaggio(EsitoResistenza);
            if (FessurazionePresente(out, asta, j)) {
                r.Gruppi.push_back(MostraFessurazione(voce(out.FessFreq), voce(out.FessQPerm)));
                messaggio(EsitoFessurazione);
            }
        } else if (TipoPredalle(tipo)) {
            r.Gruppi.push_back(MostraResistenzaFase1(voce(out.FlexPredF1)));
            r.Gruppi.push_back(MostraResistenzaFase2(voce(out.Flessione)));
            messaggio(EsitoResistenza);
        }
        // An empty shear table means the check wasn't made, so both its group and its message are
        // left out. Where it was made, the message appears for any two-phase floor, but the group
        // just for cast ones.
        if (!out.Taglio.empty()) {
            if (gettato)
                r.Gruppi.push_back(MostraTaglio(voce(out.Taglio)));
            messaggio(EsitoTaglio);
        }
        messaggio(CodiceErrore);
        if (gettato) {
            r.Gruppi.push_back(MostraArmaturaAggiuntiva(voce(out.ArmProgCamp)));
            r.Gruppi.push_back(MostraPunzonamento(out));
        }
        messaggio(EsitoPunzonamento);
    }
    // Added for one-phase and two-phase floors alike. If no deflection check was made, the group
    // has "-" in each cell and no factor.
    r.Gruppi.push_back(MostraDeformabilita(out, asta, duefasi));
    for (std::size_t slot : {EsitoDeformFase1, EsitoDeformEsercizio, EsitoAppoggi, EsitoGeometria})
        messaggio(slot);
    // Green needs an empty list. The text for dry floors sits in the same list, so a floor that
    // got it shows neither "Verifica OK" nor the green colour.
    if (r.Messaggi.empty()) {
        r.Messaggi.push_back(MessaggioVerificaSolaio(0));
        r.Colore = TColoreMessaggi::Verde;
    }
    return r;
}

// Draws the section for the floor's type and returns false, with doc untouched, for a type that
// has no drawing. In each branch GestLayer_Pendrel_VD comes first, ahead of the routines that draw
// on the layers. The output is optional and matters for panels alone.
bool DisegnaSezioneTrasversale(kestra::TDXFReaderD_vd& doc, const Tpdl_class& m,
                               const quarnet::Tpdl_Dati_Output_ProgTCont* out, int asta, int j)
{
    const int tipo = m.CodiceTipoSolaio();
    const auto& sol = m.Solaio();
    const auto dg = m.DatiGen();
    // The dry, timber and composite floors as their sheet draws them.
    switch (tipo) {
    case 5:
    case 6: {
        GestLayer_Pendrel_VD(doc);
        // Types 5 and 6 share the drawing routine of the cast sheet deck, here with a longitudinal
        // bar spacing of 0 in place of the model's mesh.
        TArmaturaBaseSezione senza;
        senza.PassoLong = 0;
        D01_DxF_LamieraGrecata(doc, 115, LayerLamieraPdl, {0, 0}, sol, senza);
        return true;
    }
    case 7: GestLayer_Pendrel_VD(doc); D23_DxF_ProfAccoppiati(doc, {0, 0}, 115, sol); return true;
    case 8: GestLayer_Pendrel_VD(doc); D21_DxF_SEZSolaioInLegno(doc, {0, 0}, 115, sol, dg.CopriferroSup()); return true;
    case 9: GestLayer_Pendrel_VD(doc); D22_DxF_SolaioPutrelle(doc, {0, 0}, 115, sol); return true;
    case 11:
        GestLayer_Pendrel_VD(doc);
        D21b_DxF_SEZSolaioInLegno_Consolid(doc, {0, 0}, 115, sol, dg.CopriferroSup());
        return true;
    case 12: GestLayer_Pendrel_VD(doc); D21c_DxF_SEZSolaioInLegnoCLS(doc, {0, 0}, 115, sol); return true;
    default: break;
    }
    if (!TipoLamiera(tipo) && !TipoPredalle(tipo))
        return false;
    TArmaturaBaseSezione arm;
    arm.DiamLong = dg.DiamArmBaseLong();
    arm.DiamTrasv = dg.DiamArmBaseTrasv();
    arm.PassoLong = dg.PassoArmBaseLong();
    arm.PassoTrasv = dg.PassoArmBaseTrasv();
    arm.CopriferroInf = dg.CopriferroInf();
    arm.CopriferroSup = dg.CopriferroSup();
    GestLayer_Pendrel_VD(doc);
    if (TipoLamiera(tipo)) {
        D01_DxF_LamieraGrecata(doc, 115, LayerLamieraPdl, {0, 0}, m.Solaio(), arm);
        return true;
    }
    // Drawn from a copy, because the width of the lightening block is replaced by the one the
    // shear check used at this point. Without an output, or without a record for the point, the
    // model's own width stays.
    TGRUFO_Solaio s = m.Solaio();
    if (out != nullptr)
        if (const auto* t = Voce(out->Taglio, asta, j))
            s.LarghezzaAlleggerimento(LarghezzaBlocco(*t));
    D05_DxF_Predalle(doc, LayerPredallePdl, {0, 0}, 115, s, arm);
    return true;
}

// Fits a drawing into a bitmap of the given size. If no extent can be worked out, the drawing goes
// to the rasteriser as it is.
void RasterizzaFigura(const vantor::DxfDisegno& d, vantor::IRasterizzatore& r, int larghezza, int altezza)
{
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!d.Estensione(x0, y0, x1, y1, true)) {
        vantor::RasterizzaDisegno(d, r, larghezza, altezza);
        return;
    }
    // Two empty texts at the corners of the extent the justified texts
    // reach hold the fitting to it and draw nothing.
    auto copia = d;
    // The corners are added to the copy, so the caller's drawing keeps its own entities.
    for (const vantor::TPointD p : {vantor::TPointD{x0, y0}, vantor::TPointD{x1, y1}}) {
        vantor::DxfEntita e;
        e.tipo = vantor::DxfTipo::Testo;
        e.punti = {p};
        e.altezza = 1e-6;
        copia.entita.push_back(e);
    }
    vantor::RasterizzaDisegno(copia, r, larghezza, altezza);
}

// An empty bitmap means either that the type has no drawing or that no rasteriser could be
// created. Just EMovra from the creation is caught; other exceptions reach the caller.
vantor::TBitmap ImmagineSezioneTrasversale(const Tpdl_class& m, int larghezza, int altezza,
                                           const quarnet::Tpdl_Dati_Output_ProgTCont* out, int asta, int j)
{
    kestra::TDXFReaderD_vd doc;
    if (!DisegnaSezioneTrasversale(doc, m, out, asta, j))
        return {};
    std::unique_ptr<vantor::IRasterizzatore> r;
    try {
        r = vantor::CreaRasterizzatore();
    } catch (const vantor::EMovra&) {
        return {};
    }
    RasterizzaFigura(doc.Disegno(), *r, larghezza, altezza);
    return r->Termina();
}

namespace {

// Holds the one sketch drawer shared by the two functions below. As a local static it is built on
// first use, so it can be installed even while other files' globals are still being initialised.
TSchizzoTipoSolaio& DisegnatoreSchizzo()
{
    static TSchizzoTipoSolaio d;
    return d;
}

} // namespace

// Replaces any drawer set before. Install it before other threads start asking for sketches, since
// the assignment takes no lock.
void InstallaSchizzoTipoSolaio(TSchizzoTipoSolaio disegna) { DisegnatoreSchizzo() = std::move(disegna); }

vantor::TBitmap SchizzoTipoSolaio(int tipo, const TGRUFO_Solaio& s, int larghezza, int altezza)
{
    const auto& d = DisegnatoreSchizzo();
    // Without an installed drawer, or with a size that isn't positive, the caller gets an empty
    // bitmap and the drawer isn't called.
    if (!d || larghezza <= 0 || altezza <= 0)
        return {};
    return d(tipo, s, larghezza, altezza);
}

// Draws the strip as lines between consecutive nodes, with numbers above them and support symbols
// below. With fewer than two nodes the document gets its layers and nothing else.
void DisegnaSchemaStruttura(kestra::TDXFReaderD_vd& doc, const Tpdl_class& m)
{
    GestLayer_Pendrel_VD(doc);
    const int n = m.NumNodi();
    if (n < 2)
        return;
    // Starting from the opposite extremes makes the first node set both limits, wherever the strip
    // lies.
    float xmin = FLT_MAX, xmax = -FLT_MAX;
    for (int i = 0; i < n; ++i) {
        xmin = std::min(xmin, static_cast<float>(m.GetPt(i)[0]));
        xmax = std::max(xmax, static_cast<float>(m.GetPt(i)[0]));
    }
    // Symbols and numbers in proportion to the strip, so that they read
    // alike on a short and on a long one.
    const float dim = std::max(100.0f, (xmax - xmin) / 40), h = 1.2f * dim;
    for (int i = 0; i + 1 < n; ++i) {
        const auto a = m.GetPt(i), b = m.GetPt(i + 1);
        LineaDxF_VD(doc, static_cast<float>(a[0]), static_cast<float>(a[1]), static_cast<float>(b[0]),
                    static_cast<float>(b[1]), LayerAssiPdl, 1);
    }
    for (int i = 0; i < n; ++i) {
        const auto p = m.GetPt(i);
        const TPointS q{static_cast<float>(p[0]), static_cast<float>(p[1])};
        // Nodes are numbered from 1 on the drawing and from 0 in the model.
        TestoDxF_VD(doc, q.X, q.Y + dim / 2, std::to_string(i + 1), 8, h, 0, LayerQuotePdl);
        const TPointS sotto{q.X, q.Y - dim / 5};
        // Hinges and the supports held in one direction share a single symbol, so the drawing
        // doesn't tell them apart. A prop is drawn at twice the size, and a free node shows just
        // its number.
        switch (m.GetVincE(i)) {
        case Tpdl_VincE::VE_Cerniera:
        case Tpdl_VincE::VE_SoloVerticale:
        case Tpdl_VincE::VE_SoloOrizzontale: DxF_VincoloAppoggio_VD(doc, sotto, dim, LayerAppoggiPdl); break;
        case Tpdl_VincE::VE_Incastro: DxF_VincoloIncastro_VD(doc, sotto, dim, LayerAppoggiPdl); break;
        case Tpdl_VincE::VE_Puntello: DxF_VincoloPuntello_VD(doc, sotto, 2 * dim, LayerAppoggiPdl); break;
        case Tpdl_VincE::VE_Molle: {
            // A spring: a zigzag under the node.
            std::vector<TPointS> z;
            // Five points alternate left and right while going down. With dim = 100 they lie 50 to
            // either side of the node, at 20, 45, 70, 95 and 120 below it.
            for (int k = 0; k < 5; ++k)
                z.push_back({q.X + (k % 2 == 0 ? -dim / 2 : dim / 2), q.Y - dim / 5 - k * dim / 4});
            PolilineaDxF_VD(doc, false, z, LayerAppoggiPdl, 0, 0, 10, 0, 0, 1);
            break;
        }
        case Tpdl_VincE::VE_Libero: break;
        }
    }
}

// The node count is tested first, so a strip that can't be drawn never needs a rasteriser. As with
// the section, a rasteriser that can't be created gives an empty bitmap.
vantor::TBitmap ImmagineStruttura(const Tpdl_class& m, int larghezza, int altezza)
{
    if (m.NumNodi() < 2)
        return {};
    std::unique_ptr<vantor::IRasterizzatore> r;
    try {
        r = vantor::CreaRasterizzatore();
    } catch (const vantor::EMovra&) {
        return {};
    }
    kestra::TDXFReaderD_vd doc;
    DisegnaSchemaStruttura(doc, m);
    RasterizzaFigura(doc.Disegno(), *r, larghezza, altezza);
    return r->Termina();
}

namespace {

// The ratio runs opposite to the safety factors above: it passes up to and including 1, and a
// larger one is worse. A ratio of 0.85 passes; 0 passes and is marked as without demand; 0 with
// fallita set fails and gets no such mark. A NaN fails, since the comparison is false.
TRigaMembratura RigaMembratura(const char* verifica, float rapporto, bool fallita = false)
{
    const bool ok = !fallita && rapporto <= 1.0f;
    return {verifica, rapporto, ok, ok && rapporto == 0};
}
// A failure the check gives no ratio for.
TRigaMembratura RigaFallitaSenzaRapporto(const std::string& motivo) { return {motivo, 0, false, false, true}; }

} // namespace

// Makes one row per check that was carried out, then makes sure a failure is visible. With ratios
// 0.90 and 0.70 but an overall failure, a row without ratio is added; with 1.10 the failing row
// already tells it. An empty list counts as all passing, so a failure with no rows gets one too.
std::vector<TRigaMembratura> RigheVerificaLegno(const quarnet::TQORVA_Result_Verifiche& v)
{
    using O = quarnet::TQORVA_OffsetOutput;
    std::vector<TRigaMembratura> r;
    if (v.FlessioneEseguita())
        r.push_back(RigaMembratura("Flessione", v.Get<float>(O::RapportoFlessione)));
    if (v.TaglioEseguito())
        r.push_back(RigaMembratura("Taglio", v.Get<float>(O::RapportoTaglio)));
    if (v.GetBoolean(O::StabilitaEseguita))
        r.push_back(RigaMembratura("Stabilità", v.Get<float>(O::RapportoStabilita)));
    if (v.GetBoolean(O::DeformabilitaEseguita))
        r.push_back(RigaMembratura("Deformabilità", v.Get<float>(O::RapportoDeformabilita)));
    // A check that stopped before its end made none of the rows above: its
    // failure has a row saying why. So has a failure no other row shows.
    if (!v.Completata())
        r.push_back(RigaFallitaSenzaRapporto(v.Esito() == quarnet::EsitoQorvaDatiNonValidi ? TestoLegnoDatiNonValidi
                                                                                           : TestoLegnoNonCompletata));
    else if (!v.Superata() && std::all_of(r.begin(), r.end(), [](const TRigaMembratura& x) { return x.Ok; }))
        r.push_back(RigaFallitaSenzaRapporto("Verifica non soddisfatta"));
    return r;
}

std::vector<TRigaMembratura> RigheVerificaAcciaio(const quarnet::TPontar_Output& o)
{
    std::vector<TRigaMembratura> r;
    using O = quarnet::TPontar_OffsetOutput;
    // Sections of class 4 are left out of the ratio (the check stops at
    // class 3) and fail the member: the row fails with them, even where no
    // other section gave a ratio (before: 0 read as a pass).
    const bool classe4 = o.ClasseSezione() == 4;
    // For class 4 the ratio is shown but can't pass the row, whatever its value.
    if (o.ResistenzaEseguita())
        r.push_back(RigaMembratura(classe4 ? "Resistenza (sezione di classe 4)" : "Resistenza", o.RapportoResistenza(),
                                   classe4));
    // A thin deck sheet's own checks, where its check made them.
    const uint8_t lamiera = o.Get<uint8_t>(O::LamieraVerifiche);
    if ((lamiera & 1) != 0)
        r.push_back(RigaMembratura("Flessione e taglio", o.Get<float>(O::RapportoFlessioneTaglio)));
    if ((lamiera & 2) != 0)
        r.push_back(RigaMembratura(("Appoggio nodo " + std::to_string(o.Get<int16_t>(O::NodoAppoggio))).c_str(),
                                   o.Get<float>(O::RapportoAppoggio)));
    // The check stops before any ratio on a missing section or steel, and
    // fails the slenderness over its limit with no ratio of its own (that
    // failure, checked first, is the output's code).
    const uint8_t codice = o.CodiceErrore();
    if (codice == quarnet::PontarDatiMancanti || codice == quarnet::PontarSnellezza)
        r.push_back(RigaFallitaSenzaRapporto(quarnet::Pontar_StringaErr(codice)));
    if (o.StabilitaEseguita())
        r.push_back(RigaMembratura("Stabilità", o.RapportoStabilita()));
    if (o.DeformabilitaEseguita())
        r.push_back(RigaMembratura("Deformabilità", o.RapportoDeformabilita()));
    // A member failed with every row passing: its failure still has a row.
    if (!o.Superata() && std::all_of(r.begin(), r.end(), [](const TRigaMembratura& x) { return x.Ok; }))
        r.push_back(RigaFallitaSenzaRapporto(codice != quarnet::PontarOk ? quarnet::Pontar_StringaErr(codice)
                                                                          : std::string("Verifica non soddisfatta")));
    // Missing data or slenderness has already added a failing row, so the last test finds one that
    // isn't Ok and the same failure isn't listed twice.
    return r;
}

// An empty list is no proof of a missing load, so it gives false; all_of alone would give true.
bool RigheSenzaDomanda(const std::vector<TRigaMembratura>& righe)
{
    return !righe.empty() &&
           std::all_of(righe.begin(), righe.end(), [](const TRigaMembratura& x) { return x.SenzaDomanda; });
}

bool MembratureSenzaDomanda(const std::vector<quarnet::Tbrask_RisVerAstaSteel>& acciaio,
                            const std::vector<quarnet::Tbrask_RisVerAstaWood>& legno)
{
    // A floor without members is not called idle. If just one of the two lists is empty, it
    // doesn't affect the answer, because all_of is true on an empty range.
    if (acciaio.empty() && legno.empty())
        return false;
    // The members' rule of the spans' outcomes: a floor and its spans read
    // the same members alike.
    return std::all_of(acciaio.begin(), acciaio.end(),
                       [](const auto& a) { return checkdata::AstaSeccoSenzaDomanda(a.Output); }) &&
           std::all_of(legno.begin(), legno.end(),
                       [](const auto& w) { return checkdata::AstaSeccoSenzaDomanda(w.Risultati); });
}

// Saves the model into a private temporary folder, zips that and moves the archive into place. On
// failure it returns false with the reason in errore; on success errore is left as it was.
bool EsportaArchivioPendrel(const Tpdl_class& m, const std::filesystem::path& archivio, std::string& errore)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // The process number keeps two running programs apart, and the atomic counter two calls in the
    // same one, so no two exports share a folder.
    static std::atomic<int> progressivo{0};
    const auto dir = fs::temp_directory_path(ec) /
                     ("movra_pdl_" + std::to_string(::getpid()) + "_" + std::to_string(++progressivo));
    // Removes the folder on each way out, exceptions included. The overload with an error code is
    // used because a destructor must not throw.
    struct TPulisci {
        fs::path d;
        ~TPulisci()
        {
            std::error_code e;
            fs::remove_all(d, e);
        }
    } pulisci{dir};
    try {
        // Clears what an earlier process with the same number may have left behind; such files
        // would otherwise end up in the archive.
        fs::remove_all(dir, ec);
        fs::create_directories(dir);
        // EsportaCarichiAgg works on a copy, since the caller's model is const and has to stay as
        // it is.
        Tpdl_class copia = m;
        copia.EsportaCarichiAgg();
        if (!copia.salva(dir / archivio.stem()))
            throw vantor::EMovra("il modello del solaio non si può scrivere");
        // Written beside the target and renamed: an archive is never left
        // half written over an earlier one.
        auto tmp = archivio;
        tmp += ".tmp";
        vantor::TOpzioniZip o;
        // Files with other extensions that the save may write are kept out of the archive.
        o.maschere = {"*.gen"};
        o.sottocartelle = false;
        // Names the final archive instead of the ".tmp" file actually being written.
        o.nomeMostrato = archivio.string();
        vantor::ZipCreaDaCartella(tmp, dir, o);
        // The temporary name lies in the target's own folder, so the rename stays within one file
        // system and replaces an earlier archive in a single step.
        fs::rename(tmp, archivio);
        return true;
    } catch (const std::exception& e) {
        auto tmp = archivio;
        tmp += ".tmp";
        // The error code is ignored on purpose: the file may not exist yet, and the reason worth
        // reporting is the one already caught.
        fs::remove(tmp, ec);
        errore = "Archivio Pendrel \"" + archivio.string() + "\" non scritto: " + e.what();
        return false;
    }
}

bool ScriviRelazioneRidottaSolaio(const Tpdl_class& m, const quarnet::Tpdl_Dati_Output_ProgTCont& out,
                                  const std::filesystem::path& rtf, std::string& errore)
{
    // The RTF writer holds one open document for the whole program, so a report started now would
    // collide with the one being written.
    if (vantor::Rtf_DocumentoAperto()) {
        errore = "Relazione del solaio non scritta: un altro documento è in scrittura.";
        return false;
    }
    // The page settings are the type's defaults. A header or page number that is switched off is
    // passed on as an empty text.
    Tbrask_RelazioneImp imp;
    if (!vantor::Rtf_OpenDoc(rtf.string(), imp.IntestazioneSuperiore ? imp.TestoIntestazione : std::string(),
                             imp.NumeriPagina ? imp.TestoNumeriPagina : std::string(), imp.MargineSinistro,
                             imp.MargineDestro, imp.MargineSuperiore, imp.MargineInferiore,
                             imp.IntestazionePrimaPagina, false, 0.0, 0.0, 0, 1, std::string(13, ' '), false, false)) {
        errore = "Relazione del solaio non scritta: il file \"" + rtf.string() + "\" non si può creare.";
        return false;
    }
    bool ok = true;
    // Exceptions are caught here so that control always reaches the closing call below for
    // failures derived from std::exception.
    try {
        TRelazioneSolaio r;
        r.RelazioneRidotta(m, out, {}, {}, imp, 0, 0, false);
    } catch (const std::exception& e) {
        errore = std::string("Relazione del solaio non scritta: ") + e.what();
        ok = false;
    }
    // Runs after success and after a caught failure alike; a document left open would make the
    // next call stop at the first test.
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    return ok;
}

} // namespace pendrel
