/*
 * Runs the check of a floor from the solver's actions and fills the output with records, outcome
 * codes and a summary of factors. VerificaSolaio drives it: it rejects actions that are no finite
 * numbers, moves the actions to the support faces, clears the codes, checks supports and geometry,
 * and then branches on the floor type. The branches share the output and the summary slots, and
 * the deck and panel branches also pass the designed bars on through one graphic parameter set.
 * EsitoFinaleElementi must come after the checks, because it turns their records into one outcome
 * per member. The remaining functions supply materials, anchorage lengths, sheet stresses and the
 * tests for missing demand.
 */
#include "modules/pendrel/Pdl_Verifiche.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>

#include "modules/pendrel/Pdl_AnimeLamiera.h"
#include "modules/pendrel/Pdl_ArmatureSolaio.h"
#include "modules/pendrel/Pdl_Deformabilita.h"
#include "modules/pendrel/Pdl_FerriSolaio.h"
#include "modules/pendrel/Pdl_LamieraEfficace.h"
#include "modules/pendrel/Pdl_LegnoCls.h"
#include "platform/vantor/Errori.h"
#include "modules/pendrel/Pdl_Punzonamento.h"
#include "modules/pendrel/Pdl_SezioniFEM.h"
#include "modules/pendrel/Pdl_SolettaLegno.h"
#include "platform/vantor/Controlli.h"

namespace pendrel {

namespace {

// The restraints that have a bearing width, and so a support face away from the node. A spring is
// left out: it holds the member at a point.
bool ConLarghezza(Tpdl_VincE v)
{
    return v == Tpdl_VincE::VE_Cerniera || v == Tpdl_VincE::VE_Incastro || v == Tpdl_VincE::VE_SoloVerticale;
}
// Adds the spring to the restraints with a width. The overhang test uses this wider set, while the
// corrections at the support face use the narrower one.
bool Sostiene(Tpdl_VincE v) { return ConLarghezza(v) || v == Tpdl_VincE::VE_Molle; }

// The records of the output's byte blocks: {value, minimum, ok} in 12 bytes.
TControlloMinimo LeggiControllo(const uint8_t* p)
{
    // The bytes are copied with memcpy because a byte pointer promises no alignment for a float.
    // Bytes 0 to 3 hold the value, 4 to 7 the minimum and byte 8 the outcome.
    TControlloMinimo c;
    std::memcpy(&c.Valore, p, 4);
    std::memcpy(&c.Minimo, p + 4, 4);
    c.Ok = p[8] != 0;
    return c;
}
void ScriviControllo(uint8_t* p, const TControlloMinimo& c)
{
    // Cleared first so that bytes 9 to 11, which carry nothing, are zero and equal controls give
    // equal records.
    std::memset(p, 0, 12);
    std::memcpy(p, &c.Valore, 4);
    std::memcpy(p + 4, &c.Minimo, 4);
    p[8] = c.Ok ? 1 : 0;
}
template <std::size_t N>
void ScriviControllo(vantor::TImmagineByte<N>& b, std::size_t off, const TControlloMinimo& c)
{
    // The record is built in a local buffer and then moved byte by byte, so its layout stays
    // defined in one place. It takes up off to off + 11 of the image.
    std::array<uint8_t, 12> t{};
    ScriviControllo(t.data(), c);
    for (std::size_t k = 0; k < 12; ++k)
        b.template Set<uint8_t>(off + k, t[k]);
}
template <std::size_t N>
TControlloMinimo LeggiControllo(const vantor::TImmagineByte<N>& b, std::size_t off)
{
    std::array<uint8_t, 12> t{};
    for (std::size_t k = 0; k < 12; ++k)
        t[k] = b.template Get<uint8_t>(off + k);
    return LeggiControllo(t.data());
}

// The type number steers the whole check: 1 and 2 are sheet decks, 3 and 4 panels, 11 a topping on
// timber and 12 the timber-concrete floor.
int Tipo(const Tpdl_DatiInput_ProgTCont& in) { return in.Solaio.TipoSolaioGrufo(); }

// Written as a negation so that a NaN counts as failed: comparisons with NaN are false, and a
// plain "less than 1" would let it pass.
bool SottoUno(float fs) { return !(fs >= 1.0f); }

} // namespace

// The summary is a row of 12-byte slots, each with the least factor, the greatest factor and a
// flag. Slot 2, for instance, has them at bytes 24, 28 and 32.
TRiepilogoVerifiche LeggiRiepilogo(const quarnet::Tpdl_Dati_Output_ProgTCont& out)
{
    TRiepilogoVerifiche r;
    for (std::size_t i = 0; i < r.size(); ++i) {
        r[i].Min = out.BloccoK.Get<float>(12 * i);
        r[i].Max = out.BloccoK.Get<float>(12 * i + 4);
        r[i].Applicabile = out.BloccoK.Get<uint8_t>(12 * i + 8) != 0;
    }
    return r;
}

// Uses the same offsets as LeggiRiepilogo, so the two must change together. The three bytes after
// each flag are left as they were.
void ScriviRiepilogo(quarnet::Tpdl_Dati_Output_ProgTCont& out, const TRiepilogoVerifiche& r)
{
    for (std::size_t i = 0; i < r.size(); ++i) {
        out.BloccoK.Set<float>(12 * i, r[i].Min);
        out.BloccoK.Set<float>(12 * i + 4, r[i].Max);
        out.BloccoK.Set<uint8_t>(12 * i + 8, r[i].Applicabile ? 1 : 0);
    }
}

// Reads back the record VerificaLarghezzaAppoggi stored for this node, so that check must have run
// on the same output. The index counts nodes, not members.
TControlloMinimo ControlloAppoggio(const quarnet::Tpdl_Dati_Output_ProgTCont& out, std::size_t nodo)
{
    const auto& e = vantor::At(out.ListaH, nodo);
    std::array<uint8_t, 12> t{};
    for (std::size_t k = 0; k < 12; ++k)
        t[k] = e.Get<uint8_t>(k);
    return LeggiControllo(t.data());
}
TControlloMinimo ControlloSpessoreSoletta(const quarnet::Tpdl_Dati_Output_ProgTCont& out)
{
    return LeggiControllo(out.BloccoA, 0);
}
// The height record follows the thickness record in the same block, 12 bytes on.
// VerificaGeometriaSolaio writes both at these offsets.
TControlloMinimo ControlloAltezzaSolaio(const quarnet::Tpdl_Dati_Output_ProgTCont& out)
{
    return LeggiControllo(out.BloccoA, 12);
}

// Gathers the design strengths from the input, with usual values where a factor is missing. With
// fck 25 and a concrete factor of 1.5, fcd is 0.85 · 25 / 1.5 = 14.17, fctm about 2.56 and fctd
// about 1.20.
TMaterialiVerifica MaterialiVerifica(const Tpdl_DatiInput_ProgTCont& in)
{
    TMaterialiVerifica m;
    m.fck = in.Cls.fck();
    m.Rck = in.Cls.Rck();
    const double gc = in.Cls.GammaC() > 0 ? in.Cls.GammaC() : 1.5;
    m.fcd = 0.85 * m.fck / gc;
    // The power law holds up to fck 50 and the logarithm above it. TensioneAderenza repeats the
    // same split, so a change here belongs there too.
    m.fctm = m.fck <= 50 ? 0.30 * std::pow(m.fck, 2.0 / 3.0) : 2.12 * std::log(1 + (m.fck + 8) / 10);
    m.fctd = 0.7 * m.fctm / gc;
    m.Ecm = in.Cls.Ecm();
    // Up to fck 50 the strain limits keep the defaults of the type. Above it the two limits close
    // in on each other: at fck 90 both come to about 0.0026.
    if (m.fck > 50) {
        m.EpsC2 = 0.002 + 0.000085 * std::pow(m.fck - 50, 0.53);
        m.EpsCu = 0.0026 + 0.035 * std::pow((90 - m.fck) / 100, 4);
    }
    // A missing bar strength or factor is replaced by 450 and 1.15, which gives a design strength
    // of about 391.
    const double fyk = in.Barre.fyk() > 0 ? in.Barre.fyk() : 450.0;
    const double gs = in.Barre.Gamma() > 0 ? in.Barre.Gamma() : 1.15;
    m.fyd = fyk / gs;
    // The sheet's yield strength is stored without a safety factor, unlike fyd just above.
    m.fySheet = in.Acciaio.fyk();
    return m;
}

// Straight line between the node's value a and the next section's value b, p away, read at the
// distance s of the face. With s 50, p 500, a −1000 and b −600 the result is −960. Where the face
// lies at or beyond the next section the node's value stays, which also keeps a zero p out of the
// division.
float InterpolaFiloAppoggio(float s, float p, float a, float b) { return p > s ? a + (b - a) * s / p : a; }

// Sets the distance between check sections and the half widths of the two supports. The widths are
// turned into floats before halving, so 75 gives 37.5. An end without a bearing width gets 0,
// which later switches its face correction off.
void CalcolaDatiGeometriciElem(Tpdl_VincE vincoloIniziale, Tpdl_VincE vincoloFinale, int larghezzaIniziale,
                               TDatiProvvElem& elem, float numeroSezioni, float lunghezza, int larghezzaFinale)
{
    // Sections include both ends, so there is one segment fewer than sections: nine sections on
    // 4000 lie 500 apart. With one section or none the distance is 0 instead of a division by
    // zero.
    elem.LungConcio = numeroSezioni > 1 ? lunghezza / (numeroSezioni - 1) : 0.0f;
    elem.Larg_SemiApp_NodoIn = ConLarghezza(vincoloIniziale) ? static_cast<float>(larghezzaIniziale) / 2 : 0.0f;
    elem.Larg_SemiApp_NodoFin = ConLarghezza(vincoloFinale) ? static_cast<float>(larghezzaFinale) / 2 : 0.0f;
}

// Assigning the list drops whatever an earlier run left in it, actions included. The actions must
// therefore be filled in afterwards.
void DimensionaDatiProvvElem(const Tpdl_DatiInput_ProgTCont& in, TDatiInput_PROVV_TCont& datiProvv)
{
    const std::size_t n = in.NumAste;
    datiProvv.Dati_P_TCont.assign(n, {});
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = vantor::At(in.Aste, i);
        CalcolaDatiGeometriciElem(a.VincIni, a.VincFin, a.LargIni, datiProvv.Dati_P_TCont[i],
                                  static_cast<float>(NumPuntiVerifica), a.L, a.LargFin);
    }
}

namespace {

// One family of a member: every section sized to `nEntr` entries, zero
// beyond the input's own count, the end sections at the support faces
// from the input's own values, never from corrected ones. A section with
// fewer entries than the first one is a check input the builder got wrong:
// the run stops on it rather than read past the list.
void CopiaAlFiloAppoggio(const TPuntiSoll& src, TPuntiSoll& dst, std::size_t nEntr, const TDatiProvvElem& e,
                         std::size_t asta)
{
    // The first section sets the number of entries to copy, never more than the size asked for.
    // The loop below makes sure the other sections have at least as many.
    const std::size_t nSrc = std::min(nEntr, src[0].size());
    for (std::size_t j = 0; j < NumPuntiVerifica; ++j)
        if (src[j].size() < nSrc)
            throw vantor::EMovra("Dati di verifica del solaio incompleti: campata " + std::to_string(asta + 1) +
                                 ", sezione " + std::to_string(j + 1) + " con meno combinazioni della prima.");
    for (std::size_t j = 0; j < NumPuntiVerifica; ++j) {
        // Entries past the input's own count stay zero, which reads as no action for that
        // combination.
        dst[j].assign(nEntr, {});
        for (std::size_t k = 0; k < nSrc; ++k)
            dst[j][k] = src[j][k];
        // Only the first and the last section can lie inside a support; the inner ones get 0 and
        // keep their copied values.
        const float s = j == 0 ? e.Larg_SemiApp_NodoIn : j == 8 ? e.Larg_SemiApp_NodoFin : 0.0f;
        if (!(s > 0))
            continue;
        // The neighbour is the next section towards midspan, since the face lies on that side of
        // the node. Both values are read from src, so the order in which sections are written does
        // not matter.
        const std::size_t vicino = j == 0 ? 1 : 7;
        // N stays at the node: only V, M and M2 are taken at the face.
        for (std::size_t k = 0; k < nSrc; ++k)
            for (std::size_t c = 1; c < 4; ++c)
                dst[j][k][c] = InterpolaFiloAppoggio(s, e.LungConcio, src[j][k][c], src[vicino][k][c]);
    }
}

} // namespace

// Moves the end actions of each member to the support faces. The casting actions are handled for
// any type, the service families only for types 1 to 4 and 12. The half widths and the section
// distance must already be set.
void CalcolaSollecitazioniFiloAppoggio(const Tpdl_DatiInput_ProgTCont& in, TDatiInput_PROVV_TCont& datiProvv)
{
    const int tipo = Tipo(in);
    const bool servizio = (tipo >= 1 && tipo <= 4) || tipo == 12;
    for (std::size_t i = 0; i < datiProvv.Dati_P_TCont.size(); ++i) {
        const auto& a = vantor::At(in.Aste, i);
        auto& e = datiProvv.Dati_P_TCont[i];
        CopiaAlFiloAppoggio(a.SollSluFaseGetto, e.Soll_Slu_FGetto_Mod, a.SollSluFaseGetto[0].size(), e, i);
        if (!servizio)
            continue;
        // The four service families are brought to the longest count among them, so one
        // combination index is valid in each. A family with 3 entries beside one with 5 gets two
        // zero entries.
        const std::size_t nMax = std::max(
            {a.SollSlu[0].size(), a.SollRara[0].size(), a.SollFrequente[0].size(), a.SollQuasiPermanente[0].size()});
        CopiaAlFiloAppoggio(a.SollSlu, e.Soll_SLU_Mod, nMax, e, i);
        CopiaAlFiloAppoggio(a.SollRara, e.Soll_SLEserc_Mod_RR, nMax, e, i);
        CopiaAlFiloAppoggio(a.SollFrequente, e.Soll_SLEserc_Mod_FF, nMax, e, i);
        CopiaAlFiloAppoggio(a.SollQuasiPermanente, e.Soll_SLEserc_Mod_QP, nMax, e, i);
    }
}

// The order matters: the first call creates the member records with their geometry, and the second
// reads that geometry to find the faces.
void PreparaDatiProvvisori(const Tpdl_DatiInput_ProgTCont& in, TDatiInput_PROVV_TCont& datiProvv)
{
    DimensionaDatiProvvElem(in, datiProvv);
    CalcolaSollecitazioniFiloAppoggio(in, datiProvv);
}

TDatiInput_PROVV_TCont PreparaDatiProvvisori(const Tpdl_DatiInput_ProgTCont& in)
{
    TDatiInput_PROVV_TCont d;
    PreparaDatiProvvisori(in, d);
    return d;
}

// Writes one record per node with its bearing width and the least width allowed. The limit applies
// only to sheet decks whose input asks for this check; otherwise the record keeps its default
// minimum and outcome.
void VerificaLarghezzaAppoggi(const Tpdl_DatiInput_ProgTCont& in, quarnet::Tpdl_Dati_Output_ProgTCont& out)
{
    out.Codici[EsitoAppoggi] = 0;
    out.ListaH.assign(in.Nodi.size(), {});
    const int tipo = Tipo(in);
    const bool controlla = (tipo == 1 || tipo == 2) && in.DatiGen.VerLarghezzaAppoggi() != 0;
    for (std::size_t i = 0; i < in.Nodi.size(); ++i) {
        TControlloMinimo c;
        c.Valore = static_cast<float>(in.Nodi[i].LarghezzaAppoggio);
        if (controlla) {
            // A node without a bearing width, such as a spring, gets a minimum of 0, so it does
            // not fail for being narrow. At the others 75 passes and 74 fails.
            c.Minimo = ConLarghezza(in.Nodi[i].Vincolo) ? 75.0f : 0.0f;
            c.Ok = !(c.Valore < c.Minimo);
        }
        std::array<uint8_t, 12> t{};
        ScriviControllo(t.data(), c);
        for (std::size_t k = 0; k < 12; ++k)
            out.ListaH[i].Set<uint8_t>(k, t[k]);
        // One failing node is enough to set the code for the floor, and a later good node does not
        // clear it.
        if (!c.Ok)
            out.Codici[EsitoAppoggi] = 11;
    }
}

// Checks the slab's thickness against 40 and the floor's full height against 80, on sheet decks
// only. A value equal to its limit passes.
void VerificaGeometriaSolaio(const Tpdl_DatiInput_ProgTCont& in, quarnet::Tpdl_Dati_Output_ProgTCont& out)
{
    out.Codici[EsitoGeometria] = 0;
    const int tipo = Tipo(in);
    TControlloMinimo sp, alt;
    if (tipo == 1 || tipo == 2) {
        sp = {in.Solaio.SpessoreSoletta(), 40.0f, !(in.Solaio.SpessoreSoletta() < 40.0f)};
        const float h = AltezzaSolaioLamiera(in);
        alt = {h, 80.0f, !(h < 80.0f)};
    }
    // Written for any type, so a reader of the block finds the default records on floors without
    // these limits and not values from an earlier run.
    ScriviControllo(out.BloccoA, 0, sp);
    ScriviControllo(out.BloccoA, 12, alt);
    if (!sp.Ok || !alt.Ok)
        out.Codici[EsitoGeometria] = 10;
}

// Tells whether section j of member k lies on a support with a width. Only sections 0 and 8 can;
// an inner section is false, and so is an end on a spring.
bool EstremoAppoggiato(const Tpdl_DatiInput_ProgTCont& in, int k, int j)
{
    const auto& a = vantor::At(in.Aste, static_cast<std::size_t>(k));
    if (j == 0)
        return ConLarghezza(a.VincIni);
    if (j == 8)
        return ConLarghezza(a.VincFin);
    return false;
}

// Counts along the members' final ends; the start of the first member is not counted. The last end
// counts whatever its restraint, so the total is also the number of the last stretch between
// supports, which CampataInSbalzo compares with.
int ContaEstremiAppoggiati(const Tpdl_DatiInput_ProgTCont& in)
{
    int a = 0;
    const std::size_t n = in.Aste.size();
    for (std::size_t k = 0; k < n; ++k) {
        const auto v = in.Aste[k].VincFin;
        const bool ultimo = k + 1 == n;
        if (ConLarghezza(v)) {
            ++a;
        } else if (v == Tpdl_VincE::VE_Molle) {
            // Node k + 1 is the final end of member k. An inner spring counts only if its node
            // resists vertical movement, rigidly or with a positive stiffness.
            const auto* nodo = k + 1 < in.Nodi.size() ? &in.Nodi[k + 1] : nullptr;
            if (ultimo || (nodo != nullptr && (nodo->perfKy || nodo->Ky > 0)))
                ++a;
        } else if (ultimo) {
            ++a;
        }
    }
    return a;
}

// Returns 1 when member n, counted from 1, lies in an overhang beyond the first or the last
// support, and 0 otherwise or for a floor without members.
int CampataInSbalzo(int n, const Tpdl_DatiInput_ProgTCont& in)
{
    if (in.Aste.empty())
        return 0;
    const int a = ContaEstremiAppoggiati(in);
    const bool inizio = Sostiene(in.Aste.front().VincIni), fine = Sostiene(in.Aste.back().VincFin);
    if (inizio && fine)
        return 0;
    // c numbers the stretch member n lies in, and goes up by one at each later member that starts
    // on a support. With two members, supports at the start and in the middle and a free end, the
    // total is 2: member 1 has c = 1 and returns 0, member 2 has c = 2 and returns 1.
    int c = 1;
    for (int k = 2; k <= n && k <= static_cast<int>(in.Aste.size()); ++k)
        if (Sostiene(in.Aste[static_cast<std::size_t>(k - 1)].VincIni))
            ++c;
    if (c == 1 && !inizio)
        return 1;
    if (c == a && !fine)
        return 1;
    return 0;
}

// Type 2 counts the sheet's thickness in the height and type 1 does not. Other types give 0, so a
// caller that deals with panels must work out their height itself.
float AltezzaSolaioLamiera(const Tpdl_DatiInput_ProgTCont& in)
{
    const auto& s = in.Solaio;
    switch (Tipo(in)) {
    case 1: return s.SpessoreSoletta() + s.AltezzaNervatura();
    case 2: return s.SpessoreSoletta() + s.AltezzaNervatura() + s.SpessoreLamiera();
    default: return 0;
    }
}

// The bond strength in good conditions, lowered once if either flag reports poor ones; both flags
// together lower it no further. With fck 25 and a 16 bar it is about 2.69, or 1.80 in poor
// conditions.
double TensioneAderenza(bool scarsa1, bool scarsa2, double phi, double fck)
{
    const double fctm = fck <= 50 ? 0.30 * std::pow(fck, 2.0 / 3.0) : 2.12 * std::log(1 + (fck + 8) / 10);
    const double fctk = 0.7 * fctm;
    // Bars above 32 lose bond with their size: a 40 bar gets 0.92.
    const double eta = phi <= 32 ? 1.0 : (132 - phi) / 100;
    double fbd = 2.25 * eta * fctk / 1.5;
    if (scarsa1 || scarsa2)
        fbd /= 1.5;
    return fbd;
}

// The length over which bond carries the stress sigma of a bar. For a 16 bar at 391 in concrete of
// fck 25 it is 4 · 391 / 2.69, about 581.
double LunghezzaAncoraggio(double phi, double fck, double sigma)
{
    const double fbd = TensioneAderenza(false, false, phi, fck);
    const double lb = phi / 4 * sigma / fbd;
    // A length under 100, or one that is no number, gives way to 40 diameters. The 16 bar at a
    // stress of 50 would need about 74 and gets 640.
    return lb < 100 || std::isnan(lb) ? 40 * phi : lb;
}

double LunghezzaAncoraggioZonaTesa(double phi, double fck, double sigma)
{
    return 1.5 * LunghezzaAncoraggio(phi, fck, sigma);
}

// True when section j of member i is farther than the effective depth plus the anchorage length
// from both ends of the whole floor. Inner supports do not count as ends. The length assumes the
// base longitudinal bar at its full design stress.
bool SezioneLontanaDagliEstremi(int i, int j, const Tpdl_DatiInput_ProgTCont& in)
{
    const auto m = MaterialiVerifica(in);
    const double phi = in.DatiGen.DiamArmBaseLong();
    const double lb = LunghezzaAncoraggioZonaTesa(phi, m.fck, m.fyd);
    const auto& s = in.Solaio;
    const int tipo = Tipo(in);
    // AltezzaSolaioLamiera gives 0 for panels, so their height is summed here from their three
    // layers.
    const double h = tipo == 3 || tipo == 4 ? s.SpessoreLamiera() + s.AltezzaNervatura() + s.SpessoreSoletta()
                                            : AltezzaSolaioLamiera(in);
    const double d = h - phi / 2 - in.DatiGen.CopriferroSup();
    double x = 0, S = 0;
    // One pass gives both the distance x to the start of member i and the total length S. With two
    // members of 4000, section 2 of the second lies at 4000 + 2 · 4000 / 8 = 5000.
    for (std::size_t k = 0; k < in.Aste.size(); ++k) {
        if (static_cast<int>(k) < i)
            x += in.Aste[k].L;
        S += in.Aste[k].L;
    }
    x += j * vantor::At(in.Aste, static_cast<std::size_t>(i)).L / 8;
    return x > d + lb && x < S - d - lb;
}

// Inclined means more than 5 degrees from the horizontal. Absolute differences make the order of
// the two ends irrelevant, and atan2 copes with a vertical member. A rise of 100 over 1000 is
// about 5.7 degrees and counts, one of 80 about 4.6 and does not.
bool AstaInclinata(double x1, double z1, double x2, double z2)
{
    return std::atan2(std::abs(z2 - z1), std::abs(x2 - x1)) * 180 / std::numbers::pi > 5;
}

// Collects the sheet's section values for the casting phase: gross and effective area, shear area
// of the webs and the two bending moduli. They are first found per metre and then scaled to the
// strip.
TSezioneLamieraGetto SezioneLamieraFaseGetto(const TGRUFO_Solaio& s, double fy)
{
    TSezioneLamieraGetto l;
    const auto g = GeometriaNervaturaPerTipo(s);
    // Without a rib pitch the effective area stays equal to the gross one, and neither the web
    // area nor the moduli are worked out.
    l.A = l.Ac = s.AreaLamiera();
    if (g.Passo > 0) {
        const double t = g.SpessoreLamiera, h = g.AltezzaLamiera;
        l.Ac = l.A * RapportoAreaEfficaceCompressa(g, t, fy);
        // Two webs per rib, 1000 / pitch ribs per metre, and 100 to turn mm² into cm². A pitch of
        // 150, a height of 55 and a thickness of 1 give about 7.33.
        l.Ay = 1000.0 / g.Passo * 2 * h * t / 100;
        // The inertia given in the input is kept as the base and only reduced by the ratio of
        // effective to gross inertia. It is then divided by the distance to the farther edge,
        // because that fibre is stressed most. A profile without inertia gets modulus 0.
        auto W = [&](bool positivo) {
            const auto e = SezioneEfficaceLamiera(g, t, fy, positivo);
            if (!(e.Ilorda > 0))
                return 0.0;
            // The geometry is in mm and the modulus in cm³, hence the division by 10.
            const double v = std::max(e.zG, h - e.zG) / 10;
            return v > 0 ? s.InerziaLamiera() * (e.Ieff / e.Ilorda) / v : 0.0;
        };
        l.Wpos = W(true);
        l.Wneg = W(false);
    }
    // The width of the strip in metres multiplies the five values once, after the moduli are
    // ready.
    const double w = s.LarghezzaStriscia() / 1000.0;
    l.A *= w;
    l.Ac *= w;
    l.Ay *= w;
    l.Wpos *= w;
    l.Wneg *= w;
    return l;
}

// Combines axial, bending and shear stress into one ideal stress and compares it with the design
// strength. The actions V and M are stored first, so the record shows them even when the section
// has no stress to give.
quarnet::Tpdl_RisVer_Resist_Elem TensioniLamieraEfficace(const TSezioneLamieraGetto& l, double N, double V, double M,
                                                         double fyd)
{
    quarnet::Tpdl_RisVer_Resist_Elem t;
    t.Vsd = static_cast<float>(V);
    t.Msd = static_cast<float>(M);
    // The factor 10 turns MPa into daN/cm², the unit of the stresses found from daN and cm.
    t.Fd = static_cast<float>(fyd * 10);
    // A sheet without section is no section: it fails.
    const double W = M < 0 ? l.Wneg : l.Wpos;
    // Rounding treats a modulus or web area below one half as missing. In that case the stress and
    // the factor keep the record's own defaults.
    if (std::lround(W) != 0 && std::lround(l.Ay) != 0 && l.Ac > 0) {
        // A thrust is carried on the effective area of the compressed
        // sheet, a pull on the gross one; the axial stress adds to the
        // bending one at the fibre where they have one sign, whichever the
        // moment's sign.
        const double sigma = std::abs(N) / (N < 0 ? l.Ac : l.A) + std::abs(M) / W, tau = V / l.Ay;
        // Shear enters three times under the root: a stress of 1000 with a shear of 200 gives
        // about 1058.
        const double sid = std::sqrt(sigma * sigma + 3 * tau * tau);
        t.Sid = static_cast<float>(sid);
        // The factor is capped at 100, and a section without stress gets the cap directly, so
        // nothing is divided by zero.
        t.CoefSic = sid > 0 ? static_cast<float>(std::min(100.0, fyd * 10 / sid)) : 100.0f;
    }
    return t;
}

// Keeps the record of the worst entry as a whole, so the actions shown are those that gave the
// least factor. On equal factors the first entry stays.
quarnet::Tpdl_RisVer_Resist_Elem VerificaSezioneLamieraFaseGetto(const Tpdl_ArrayCarSollSez& azioni,
                                                                 const TSezioneLamieraGetto& l, bool inclinata,
                                                                 double fyd)
{
    quarnet::Tpdl_RisVer_Resist_Elem r{};
    // The first entry is taken whatever its factor. Against the factor of the empty record alone,
    // an ordinary entry would never be the smaller one.
    bool primo = true;
    for (const auto& e : azioni) {
        // The solver's axial force, tension positive: only an inclined
        // member's counts.
        const auto t = TensioniLamieraEfficace(l, inclinata ? e[0] : 0.0, e[1], e[2], fyd);
        if (primo || t.CoefSic < r.CoefSic)
            r = t;
        primo = false;
    }
    return r;
}

namespace {

bool NonFinito(std::initializer_list<float> v)
{
    return std::any_of(v.begin(), v.end(), [](float x) { return !std::isfinite(x); });
}

} // namespace

// The overloads share one name so that EsitoFinaleElementi can ask the same question of different
// record types. Each lists the figures of its record; one NaN or infinity among them is enough.
bool ValoriNonNumerici(const quarnet::Tpdl_RisVer_Resist_Elem& r)
{
    return NonFinito({r.Vsd, r.Msd, r.Sid, r.Fd, r.CoefSic, r.MsdFV, r.VsdFV, r.MRdFV, r.VbRd, r.CoefFV, r.Fed,
                      r.RwRd, r.MedApp, r.CoefApp, r.La});
}
bool ValoriNonNumerici(const quarnet::Tpdl_RisVer_Flex_ValRes_Camp& e)
{
    return NonFinito({e.Nsd, e.Msd, e.Nrd, e.Mrd, e.CoefSic});
}
bool ValoriNonNumerici(const quarnet::Tpdl_RisVer_Taglio_Elem& e) { return NonFinito({e.Vsd, e.Vrd, e.CoefSic}); }
bool ValoriNonNumerici(const quarnet::Tpdl_RisVer_Fessuraz_Elem& f)
{
    // Read by value: the record is packed.
    const float v = f.Valore, l = f.Limite, c = f.Calcolato, fs = f.CoefSic;
    return NonFinito({v, l, c, fs});
}
bool ValoriNonNumerici(const quarnet::Tpdl_RisVer_Deform_TravCont& d)
{
    return NonFinito({d.Luce, d.FrecciaAmm, d.Freccia, d.CoefSic});
}
// Punching has a single result for the floor, stored in fields of the output itself, so it is
// asked of the output and not of a record.
bool PunzonamentoNonNumerico(const quarnet::Tpdl_Dati_Output_ProgTCont& out)
{
    return NonFinito({out.PunzVsd, out.PunzVrd, out.PunzCoefSic});
}

// A failing factor is never taken for a cap: a section with no action to
// read (an empty list) fails at 0, and so it shows; nor is a record holding
// a value that is no finite number.
bool SenzaDomandaTensioniLamiera(const quarnet::Tpdl_RisVer_Resist_Elem& r)
{
    // The zero actions alone do not settle it: the factor must have passed and the figures must be
    // finite, or a failed section would be left out as if unloaded.
    return r.Vsd == 0 && r.Msd == 0 && r.CoefSic >= 1 && !ValoriNonNumerici(r);
}
bool SenzaDomandaFlessioneTaglioLamiera(const quarnet::Tpdl_RisVer_Resist_Elem& r)
{
    return r.MsdFV == 0 && r.VsdFV == 0 && r.CoefFV >= 1 && !ValoriNonNumerici(r);
}
bool SenzaDomandaAppoggioLamiera(const quarnet::Tpdl_RisVer_Resist_Elem& r)
{
    return r.Fed == 0 && r.MedApp == 0 && r.CoefApp >= 1 && !ValoriNonNumerici(r);
}
bool SenzaDomandaLamieraFase1(const quarnet::Tpdl_RisVer_Resist_Elem& r)
{
    using R = quarnet::Tpdl_RisVer_Resist_Elem;
    // The stress check always counts. The other two count only if their bit says they were made,
    // because their fields mean nothing otherwise.
    return SenzaDomandaTensioniLamiera(r) &&
           ((r.Verifiche & R::FlessioneTaglio) == 0 || SenzaDomandaFlessioneTaglioLamiera(r)) &&
           ((r.Verifiche & R::Appoggio) == 0 || SenzaDomandaAppoggioLamiera(r));
}

// The least factor among the checks really made on the section. With 1.8 for stresses, 1.2 for
// bending with shear and no support check it is 1.2. The floor's code and the member's outcome
// both rely on it.
float FattoreLamieraFase1(const quarnet::Tpdl_RisVer_Resist_Elem& r)
{
    using R = quarnet::Tpdl_RisVer_Resist_Elem;
    float fs = r.CoefSic;
    if ((r.Verifiche & R::FlessioneTaglio) != 0)
        fs = std::min(fs, r.CoefFV);
    if ((r.Verifiche & R::Appoggio) != 0)
        fs = std::min(fs, r.CoefApp);
    return fs;
}

// Checks the sheet while it carries the wet concrete, in three passes: the sections, the supports,
// then the codes and the summary. The last pass must wait, because the supports still add their
// factor to the end sections.
void VerificaLamieraFaseGetto(const Tpdl_DatiInput_ProgTCont& in, const TDatiInput_PROVV_TCont& provv, bool generico,
                              quarnet::Tpdl_Dati_Output_ProgTCont& out, TVoceRiepilogo& riep)
{
    using R = quarnet::Tpdl_RisVer_Resist_Elem;
    const double Fy = in.Acciaio.fyk();
    // By allowable stresses the actions come unfactored: the stresses meet
    // σ amm and the sheet's resistances are divided by fy / σ amm.
    const auto acciaio = ResistenzaAcciaioLamiera(in.DatiGen, Fy);
    const double gamma = acciaio.Gamma;
    const double fyd = acciaio.fd;
    const std::size_t n = in.NumAste;
    out.ResistFase1.assign(n, std::vector<quarnet::Tpdl_RisVer_Resist_Elem>(NumPuntiVerifica));
    const auto l = SezioneLamieraFaseGetto(in.Solaio, Fy);
    // The sheet's own resistances over the strip (daN·cm, daN): bending on
    // the effective moduli, the webs' shear with their buckling, the axial
    // force on the effective area in compression and the gross one in
    // tension.
    const double E = in.Acciaio.E() > 0 ? in.Acciaio.E() : 210000.0;
    const auto anime = AnimeLamiera(in.Solaio);
    // The webs' shear resistance does not depend on the section or the combination, so it is found
    // once for the floor.
    const double VbRd = TaglioAnimeLamiera(anime, Fy, E, gamma).VbRd;
    // A modulus of 20 cm³ at 238 MPa gives 20 · 238 · 10 = 47600 daN·cm. The two signs of moment
    // have different effective moduli, hence two resistances.
    const double MRdPos = l.Wpos * fyd * 10, MRdNeg = l.Wneg * fyd * 10;
    const double NRdC = l.Ac * fyd * 10, NRdT = l.A * fyd * 10;
    for (std::size_t i = 0; i < n; ++i) {
        // Member i runs from node i to node i + 1, so the floor needs one node more than it has
        // members.
        const auto& ni = vantor::At(in.Nodi, i);
        const auto& nj = vantor::At(in.Nodi, i + 1);
        const bool inclinata = AstaInclinata(ni.x, ni.y, nj.x, nj.y);
        for (std::size_t j = 0; j < NumPuntiVerifica; ++j) {
            auto& r = out.ResistFase1[i][j];
            const auto& azioni = vantor::At(provv.Dati_P_TCont, i).Soll_Slu_FGetto_Mod[j];
            // Replaces the whole record, flags included, so it must come before the interaction
            // and the supports write their fields into it.
            r = VerificaSezioneLamieraFaseGetto(azioni, l, inclinata, fyd);
            // Bending with shear at the same section, entry by entry.
            double peggiore = -1;
            // The worst ratio starts at −1, so even an unloaded entry with ratio 0 fills the
            // fields and marks the check as made.
            for (const auto& e : azioni) {
                const double N = inclinata ? e[0] : 0.0, V = e[1], M = e[2];
                // The sign of the moment chooses the resistance in bending, as the sign of N below
                // chooses between compression and tension.
                const double MRd = M < 0 ? MRdNeg : MRdPos;
                const double x = RapportoFlessioneTaglio(N, N < 0 ? NRdC : NRdT, M, MRd, V, VbRd);
                if (x > peggiore) {
                    peggiore = x;
                    r.MsdFV = static_cast<float>(M);
                    r.VsdFV = static_cast<float>(V);
                    r.MRdFV = static_cast<float>(MRd);
                    r.VbRd = static_cast<float>(VbRd);
                    r.CoefFV = FattoreDaRapporto(x);
                    r.Verifiche |= R::FlessioneTaglio;
                }
            }
        }
    }
    // The supports: the reaction from the shears either side of the node
    // (the nodes' own values, not the faces'), with the moment there.
    for (std::size_t k = 0; k <= n && k < in.Nodi.size(); ++k) {
        const auto& nodo = in.Nodi[k];
        if (!NodoDiAppoggio(nodo.Vincolo))
            continue;
        // The shear before the node is the last section of the member on its left, the one after
        // it the first section of the member on its right. An outer node has only one of the two.
        const Tpdl_ArrayCarSollSez* prima = k > 0 ? &vantor::At(in.Aste, k - 1).SollSluFaseGetto[8] : nullptr;
        const Tpdl_ArrayCarSollSez* dopo = k < n ? &vantor::At(in.Aste, k).SollSluFaseGetto[0] : nullptr;
        // The two members may hold different numbers of combinations. The longer list sets the
        // count, and a side without that entry adds no moment.
        const std::size_t nc = std::max(prima ? prima->size() : 0, dopo ? dopo->size() : 0);
        std::vector<TAzioniAppoggio> azioni(nc);
        for (std::size_t c = 0; c < nc; ++c) {
            auto& a = azioni[c];
            double mp = 0, md = 0;
            if (prima && c < prima->size())
                a.Vprima = (*prima)[c][1], mp = (*prima)[c][2];
            if (dopo && c < dopo->size())
                a.Vdopo = (*dopo)[c][1], md = (*dopo)[c][2];
            // The moment with the larger size is kept with its sign; if both are equal, the one
            // before the node is taken.
            a.M = std::abs(mp) >= std::abs(md) ? mp : md;
        }
        // The seventh argument is true at an outer support, where a member arrives from one side
        // only.
        const auto v = VerificaAppoggioLamiera(anime, Fy, E, gamma, MRdPos, MRdNeg, !(prima && dopo),
                                               nodo.LarghezzaAppoggio, azioni);
        // If the support check was not made, the end sections keep their records without its bit,
        // and so it does not enter their factor.
        if (!v.Fatta)
            continue;
        // One support result goes into both sections that meet at the node, so a weak support
        // fails the members on either side. The extra bits record an assumed width and a case
        // outside the field of the rule.
        auto scrivi = [&](R& r) {
            r.Fed = static_cast<float>(v.F);
            r.RwRd = static_cast<float>(v.RwRd);
            r.MedApp = static_cast<float>(v.M);
            r.CoefApp = FattoreDaRapporto(v.Rapporto);
            r.La = static_cast<float>(v.la);
            r.Verifiche |= R::Appoggio;
            if (v.LarghezzaAssunta)
                r.Verifiche |= R::LarghezzaAssunta;
            if (v.FuoriCampo)
                r.Verifiche |= R::FuoriCampo;
        };
        if (prima)
            scrivi(out.ResistFase1[k - 1][NumPuntiVerifica - 1]);
        if (dopo)
            scrivi(out.ResistFase1[k][0]);
    }
    for (const auto& riga : out.ResistFase1)
        for (const auto& r : riga) {
            // The failure is tested before sections without demand are skipped. The code is only
            // set here, never cleared, so the caller must have reset it.
            const float fs = FattoreLamieraFase1(r);
            if (SottoUno(fs))
                out.Codici[EsitoResistenzaFase1] = generico ? 4 : 5;
            // A section without demand keeps its caps: no factor of the
            // floor for the summary's range.
            if (SenzaDomandaLamieraFase1(r))
                continue;
            riep.Applicabile = true;
            riep.Aggiungi(fs);
        }
}

// Records what a panel must resist while the floor is cast: the largest sagging and hogging
// moments and the largest shear, and next to each a value 5 percent higher cut to a whole number.
// A moment of 1010 asks for 1060, and −1010 for −1060.
void ResistenzeRichiesteSezione(const Tpdl_ArrayCarSollSez& azioni, quarnet::Tpdl_RisVer_VR_Flex_Elem_PredF1& r)
{
    // Starting from 0 leaves a sign that never occurs at 0, and an empty list gives no requirement
    // at all.
    float mPos = 0, mNeg = 0, v = 0;
    for (const auto& a : azioni) {
        if (a[2] > 0)
            mPos = std::max(mPos, a[2]);
        else
            mNeg = std::min(mNeg, a[2]);
        v = std::max(v, std::abs(a[1]));
    }
    // In double precision: a product that is a whole number (M a multiple
    // of 20) must not fall just short of it before the truncation.
    auto richiesta = [](float x) { return static_cast<float>(std::trunc(static_cast<double>(x) * 1.05)); };
    // Clears the whole record first; the bytes between the six fields written below stay zero.
    r = {};
    r.Set<float>(4, mPos);
    r.Set<float>(12, richiesta(mPos));
    r.Set<float>(16, mNeg);
    r.Set<float>(24, richiesta(mNeg));
    r.Set<float>(28, v);
    r.Set<float>(32, richiesta(v));
}

// States requirements and does not judge them, so the code of the casting phase is 0 and no
// summary slot is touched.
void ResistenzeRichiestePredalle(const Tpdl_DatiInput_ProgTCont& in, const TDatiInput_PROVV_TCont& provv,
                                 quarnet::Tpdl_Dati_Output_ProgTCont& out)
{
    out.Codici[EsitoResistenzaFase1] = 0;
    const std::size_t n = in.NumAste;
    out.FlexPredF1.assign(n, std::vector<quarnet::Tpdl_RisVer_VR_Flex_Elem_PredF1>(NumPuntiVerifica));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < NumPuntiVerifica; ++j)
            ResistenzeRichiesteSezione(provv.Dati_P_TCont[i].Soll_Slu_FGetto_Mod[j], out.FlexPredF1[i][j]);
}

// The switches stand for even diameters: switch 0 is 6, switch 1 is 8 and switch 13 is 32. The
// list comes out in rising order.
std::vector<uint8_t> DiametriAmmessi(const TPDL_DatiGen& g)
{
    std::vector<uint8_t> d;
    for (int i = 0; i < 14; ++i)
        if (g.DiametroAmmesso(i))
            d.push_back(static_cast<uint8_t>(6 + 2 * i));
    return d;
}

// Turns the stored records into one pass or fail per member, sets the codes of the failed checks
// and then the flag of the whole floor. It computes no new factor, so the records must be complete
// when it runs.
void EsitoFinaleElementi(const Tpdl_DatiInput_ProgTCont& in, quarnet::Tpdl_Dati_Output_ProgTCont& out)
{
    const int tipo = Tipo(in);
    if (tipo == 12) {
        // A composite floor has one outcome per span between supports: both
        // of its time states must pass.
        const std::size_t n = out.TempoZero.size();
        // A span starts as passed and is only ever lowered. Byte 212 of a time record is its
        // outcome, and a 0 in either state fails the span.
        out.EsitiCampate.assign(n, 1);
        for (std::size_t j = 0; j < n; ++j)
            if (out.TempoZero[j].Get<uint8_t>(212) == 0 ||
                (j < out.TempoInfinito.size() && out.TempoInfinito[j].Get<uint8_t>(212) == 0))
                out.EsitiCampate[j] = 0;
        out.FlagJ =
            std::all_of(out.EsitiCampate.begin(), out.EsitiCampate.end(), [](uint8_t v) { return v == 1; }) ? 1 : 0;
        return;
    }
    const std::size_t n = in.NumAste;
    out.EsitiCampate.assign(n, 1);
    const auto& g = in.DatiGen;
    // A record holding a value that is no finite number fails the member,
    // whatever its factor (a capped factor passed it before).
    auto riga = [](const auto& v, std::size_t j, auto fs) {
        // A list without this member is no failure, since the floor types fill different lists.
        if (j >= v.size())
            return false;
        for (const auto& e : v[j])
            if (SottoUno(fs(e)) || ValoriNonNumerici(e))
                return true;
        return false;
    };
    for (std::size_t j = 0; j < n; ++j) {
        auto& e = out.EsitiCampate[j];
        auto def = [&](bool on, const std::vector<quarnet::Tpdl_RisVer_Deform_TravCont>& v, std::size_t byte) {
            // A deflection counts only if the input asked for it, whatever the list holds.
            if (on && j < v.size() && (SottoUno(v[j].CoefSic) || ValoriNonNumerici(v[j]))) {
                e = 0;
                out.Codici[byte] = 1;
            }
        };
        def(g.VerDeformFase1() != 0, out.DefFase1, EsitoDeformFase1);
        // The three service combinations share one code byte, so the code tells that a service
        // deflection failed but not under which combination.
        def(g.VerDeformRara() != 0, out.DefCarat, EsitoDeformEsercizio);
        def(g.VerDeformFrequente() != 0, out.DefFreq, EsitoDeformEsercizio);
        def(g.VerDeformQuasiPerm() != 0, out.DefQPerm, EsitoDeformEsercizio);
        // The sheet's casting phase fails the member under its own code
        // (set by its check): the code of the service phase's bending is
        // not its text.
        if (riga(out.ResistFase1, j, [](const auto& r) { return FattoreLamieraFase1(r); }))
            e = 0;
        if (riga(out.Flessione, j, [](const auto& r) { return r.CoefSic; })) {
            e = 0;
            out.Codici[EsitoResistenza] = 6;
        }
        if (riga(out.Taglio, j, [](const auto& r) { return r.CoefSic; })) {
            e = 0;
            out.Codici[EsitoTaglio] = 7;
        }
        // The studs of a topping on timber: their code follows the shear's.
        if (tipo == 11 && riga(out.Pioli, j, [](const auto& r) { return r.CoefSic; })) {
            e = 0;
            // Uses the same byte as shear, so for a member that fails both, 13 takes the place of
            // 7.
            out.Codici[EsitoTaglio] = 13;
        }
        // There is one punching result for the floor, so when it fails, each member fails with it.
        if ((tipo == 3 || tipo == 4) && (SottoUno(out.PunzCoefSic) || PunzonamentoNonNumerico(out))) {
            e = 0;
            out.Codici[EsitoPunzonamento] = 8;
        }
        if ((tipo == 1 || tipo == 2) && (riga(out.FessFreq, j, [](const auto& r) { return r.CoefSic; }) ||
                                         riga(out.FessQPerm, j, [](const auto& r) { return r.CoefSic; }))) {
            e = 0;
            out.Codici[EsitoFessurazione] = 12;
        }
    }
    out.FlagJ = std::all_of(out.EsitiCampate.begin(), out.EsitiCampate.end(), [](uint8_t v) { return v == 1; }) ? 1 : 0;
}

// The types VerificaSolaio takes through its own deck and panel steps, plus 12. Type 11 is not
// among them because it has a branch of its own.
bool TipoConVerifiche(int tipo) { return (tipo >= 1 && tipo <= 4) || tipo == 12; }

// True for a panel floor whose panels bring no steel: no bars with both a count and a diameter,
// and no lattice girders with a usable chord. The chord that counts is the upper one for type 3
// and the lower one for type 4.
bool PannelliSenzaArmature(const TGRUFO_Solaio& s)
{
    const int tipo = s.TipoSolaioGrufo();
    const bool lastraArmata = s.NumBarreLastra() >= 1 && s.DiamBarreLastra() >= 1;
    const bool tralicci = s.NumTralicci() > 0 && ((tipo == 3 && s.DiamCorrSup() > 0) || (tipo == 4 && s.DiamCorrInf() > 0));
    return (tipo == 3 || tipo == 4) && !lastraArmata && !tralicci;
}

// Gives the reason in words when panels without steel made the bending check impossible. The list
// is empty in any other case, even if sections failed for want of strength.
std::vector<std::string> MotiviVerificaSolaio(const Tpdl_DatiInput_ProgTCont& in,
                                              const quarnet::Tpdl_Dati_Output_ProgTCont& out)
{
    std::vector<std::string> m;
    if (!PannelliSenzaArmature(in.Solaio))
        return m;
    // Sections in hogging are left out by their negative moment, since the panels' missing steel
    // would lie at the bottom. The negated test also catches a factor that is NaN.
    const bool senzaFerri = std::any_of(out.Flessione.begin(), out.Flessione.end(), [](const auto& riga) {
        // A sagging section left with no bar at all has factor 0.
        return std::any_of(riga.begin(), riga.end(), [](const auto& f) { return !(f.CoefSic > 0) && !(f.Msd < 0); });
    });
    if (senzaFerri)
        m.push_back("tipologia del solaio senza armature dei pannelli: verifica a flessione non eseguibile");
    return m;
}

// Looks for the first action or displacement that is no finite number and returns a message with
// its place, or an empty text if there is none. Within a member the actions are searched before
// the displacements.
std::string AzioneNonNumerica(const Tpdl_DatiInput_ProgTCont& in)
{
    for (std::size_t a = 0; a < in.Aste.size(); ++a) {
        const auto& m = in.Aste[a];
        // Members and sections are numbered from 1 in the message, though the indices start at 0.
        auto dove = [a](std::size_t j, const char* cosa) {
            return "Risultati del calcolo del solaio non numerici (" + std::string(cosa) + "): campata " +
                   std::to_string(a + 1) + ", sezione " + std::to_string(j + 1) + ". Verifica non eseguita.";
        };
        const std::pair<const TPuntiSoll*, const char*> soll[] = {
            {&m.SollSluFaseGetto, "sollecitazioni della fase di getto"},
            {&m.SollSlu, "sollecitazioni allo stato limite ultimo"},
            {&m.SollRara, "sollecitazioni rare"},
            {&m.SollFrequente, "sollecitazioni frequenti"},
            {&m.SollQuasiPermanente, "sollecitazioni quasi permanenti"}};
        for (const auto& [f, cosa] : soll)
            for (std::size_t j = 0; j < NumPuntiVerifica; ++j)
                for (const auto& e : (*f)[j])
                    if (!std::all_of(e.begin(), e.end(), [](float x) { return std::isfinite(x); }))
                        return dove(j, cosa);
        const std::pair<const TPuntiDef*, const char*> def[] = {{&m.DefFase0, "spostamenti della fase di getto"},
                                                                 {&m.DefRara, "spostamenti rari"},
                                                                 {&m.DefFrequente, "spostamenti frequenti"},
                                                                 {&m.DefQuasiPerm, "spostamenti quasi permanenti"}};
        for (const auto& [f, cosa] : def)
            for (std::size_t j = 0; j < NumPuntiVerifica; ++j)
                if (!std::isfinite((*f)[j]))
                    return dove(j, cosa);
    }
    return {};
}

// The order of the steps is part of the check: later ones read what earlier ones left in the
// output, in the provisional data or in the bar parameters.
void VerificaSolaio(const Tpdl_DatiInput_ProgTCont& in, const std::vector<uint8_t>& diametri,
                    quarnet::Tpdl_Dati_Output_ProgTCont& out)
{
    const int tipo = Tipo(in);
    // The checks of decks, panels and toppings take maxima and comparisons
    // of the solver's actions, which drop a value that is no finite number
    // silently (a section then read as unloaded, or passed at its cap):
    // such an action stops the check, with its place. The timber-concrete
    // check fails the checks that read it instead.
    if (tipo != 12)
        if (const auto m = AzioneNonNumerica(in); !m.empty())
            throw vantor::EMovra(m);
    // Slots start as not applicable. Slot 0 takes the sheet's casting strength, 1 the casting
    // deflection, 2 the reinforcement check, 3 shear and 4 punching; a check that is not run
    // leaves its slot as it is.
    TRiepilogoVerifiche riep{};
    out.ListaL.clear();
    auto provv = PreparaDatiProvvisori(in);
    // The codes must be cleared before the first check, since several steps write theirs only on
    // failure and would otherwise leave the result of an earlier run.
    for (std::size_t b = 0; b < 10; ++b)
        out.Codici[b] = 0;
    VerificaLarghezzaAppoggi(in, out);
    VerificaGeometriaSolaio(in, out);
    if (tipo == 12) {
        VerificaSolaioLegnoCls(in, provv, out);
        // The summary is drawn from the results just stored in the output, so it must follow the
        // check.
        RiepilogoLegnoCls(LeggiRisultatiLegnoCls(out, false), LeggiRisultatiLegnoCls(out, true), riep);
    } else if (tipo == 11) {
        VerificaSolaioTipo11(in, provv, riep, out);
    } else if (TipoConVerifiche(tipo)) {
        const bool lamiera = tipo == 1 || tipo == 2;
        // Casting phase.
        VerificaDeformabilitaFaseGetto(in, out);
        // A member that does not deflect keeps the cap: no factor of the
        // floor for the summary's range.
        if (in.DatiGen.VerDeformFase1() != 0)
            for (const auto& r : out.DefFase1)
                if (r.Freccia != 0) {
                    riep[1].Applicabile = true;
                    riep[1].Aggiungi(r.CoefSic);
                }
        if (lamiera)
            VerificaLamieraFaseGetto(in, provv, false, out, riep[0]);
        else
            ResistenzeRichiestePredalle(in, provv, out);
        // Service phase.
        out.Codici[EsitoResistenza] = out.Codici[EsitoDeformEsercizio] = out.Codici[EsitoFessurazione] = 0;
        VerificaDeformabilitaEsercizio(in, out);
        const auto m = MaterialiVerifica(in);
        // The designed counts become bars; the final checks and the shear
        // see the bars those give each section.
        T_Param_Pro_Graf graf;
        // The options get their limit on bottom bars before GeneraFerriSolaio runs, because that
        // call and the drawing of the bars both use them.
        auto opzioni = OpzioniFerriSolaio(in);
        // Taken as at least one module, so a missing count does not bring the limit on bars down
        // to zero.
        const int N = std::max(1, static_cast<int>(in.Solaio.NumModuli()));
        if (lamiera) {
            // The designed diameters and counts come first, then the number of bars that fit, then
            // the bars themselves; the checks below need those bars.
            graf.Fi_Prog = ProgettaArmatureLamiera(in, diametri, provv, out);
            int nSupM = 0, nInfR = 0;
            MaxFerriLamiera(GeometriaNervaturaPerTipo(in.Solaio), graf.Fi_Prog, in.DatiGen.CopriferroSup(),
                            in.DatiGen.CopriferroInf(), in.DatiGen.CopriferroInf(), nSupM, nInfR);
            // The limit found per rib is multiplied by the modules: 2 bars in each of 4 modules
            // allow 8.
            opzioni.MaxFerriInferiori = nInfR * N;
            PreparaGeometriaFerri(in, graf);
            GeneraFerriSolaio(in, graf, out, opzioni);
            VerificaArmatureLamiera(in, provv, out, riep[7], riep[6], riep[2]);
            VerificaTaglioLamiera(in, provv, out, riep[3]);
        } else {
            graf.Fi_Prog = ProgettaArmaturePredalle(in, diametri, provv, out);
            int nSupM = 0, nInt = 0, nEst = 0, nSemi = 0;
            MaxFerriPredalle(in.Solaio, in.DatiGen, graf.Fi_Prog, nSupM, nInt, nEst, nSemi);
            // Outer and inner bars both count towards the limit of a panel: 2 outer and 1 inner in
            // 3 modules allow 9.
            opzioni.MaxFerriInferiori = (nEst + nInt) * N;
            PreparaGeometriaFerri(in, graf);
            GeneraFerriSolaio(in, graf, out, opzioni);
            VerificaTaglioPredalle(in, provv, out, riep[3]);
            VerificaArmaturePredalle(in, provv, out, riep[2]);
        }
        // The drawings are rebuilt from the current bars; without clearing, a second run on the
        // same output would add them twice.
        out.Barre.clear();
        for (const auto& b : CostruisciGraficiBarre(graf, opzioni))
            out.Barre.push_back(ImmagineGraficoBarra(b));
        // Punching under the floor's concentrated load, one check for the
        // strip (the bottom bars' depth at the axis of the rib bars of the
        // diameter the design kept).
        out.Codici[EsitoPunzonamento] = VerificaPunzonamento(
            in.Solaio, m.fck, m.Rck, in.DatiGen.ForzaPunzonamento(), in.DatiGen.LatoImprontaPunzonamento(),
            DistArmaturaInferiore(in.DatiGen.CopriferroInf(), graf.Fi_Prog), out, riep[4]);
    }
    // The outcomes come after the last check, punching included. The summary is written at the
    // end, once its slots take no more factors.
    EsitoFinaleElementi(in, out);
    ScriviRiepilogo(out, riep);
}

} // namespace pendrel
