// The check chapter of the composite steel-concrete columns: the check is
// run again on each composite column's stored input and its pages are
// written by the check's printer (materials, section, plastic resistance,
// stiffness and buckling, the N-M interaction polygon, each action and the
// outcome), in file order. A column whose record says the check did not run,
// or whose stored input cannot be checked, is named in one line, never
// printed as checked.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/sections/UTipologiaComposta.h"
#include "checks/members/UVerificaColonnaComposta.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/quarnet/Grufo_tipi.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UTabellaRelazione.h"
#include "report/members/URelazione_Verifiche.h"
#include "report/members/URelazione_VerificheNodi.h"

namespace report {

namespace {

// The composite flag sits in the concrete block of the record, so the material code is tested
// first; a column of another material is refused without its Mat_CA being looked at.
bool ColonnaCompostaCmp(const checkdata::TColonna& c) { return c.Mater == checkdata::MatCA && c.Mat_CA.SezComp; }

// Ordinary lines of the chapter pass through here with the flag false; the direct calls to
// StampaRigaFormattata pass true for headings and for lines that report a failed or missing check.
void RigaCmp(const std::string& t) { StampaRigaFormattata(t, false, 3); }

// A factor of the check: its "no demand" value prints as "-".
std::string FattoreCmp(double f) { return std::isfinite(f) && f < 100000.0 * 0.999 ? FormatoRel("%.2f", f) : "-"; }

// Reads the i-th float of the result's header block: i counts values, the offset counts bytes, so
// 8 becomes byte 32. As used below: 0 Npl,Rd, 1 Npl,Rk, 2-3 (EI)eff, 4-5 Ncr, 6-7 λ, 8-9 χ, 10 δ,
// 11 Npm,Rd, 12-13 Mpl,Rd, 14-15 Mmax,Rd, 16 α, 17 β. In the pairs x comes first, then y, which
// lets the tables add the axis number to the first index.
float TestaCmp(const quarnet::TGRUFO_verifCOL& r, int i) { return r.CAR.Get<float>(4 * static_cast<std::size_t>(i)); }

// Same addressing as TestaCmp, but inside one action's entry, where the values start at the offset
// Valori.
float ValoreCmp(const quarnet::TGRUFO_RisSez& z, int k)
{
    // For VcFs, which is 19, the float is read 76 bytes after the start of the values.
    return z.Get<float>(checks::TOffRisComposta::Valori + 4 * static_cast<std::size_t>(k));
}

// Indices of the values of an action entry.
enum : int {
    // The position of a name here is the position of its float in the entry: VcVplX is 11 and so
    // lies 44 bytes in. A name inserted or moved shifts the ones after it, and the tables would
    // then print other quantities under their headings without any error.
    VcN, VcMx, VcMy, VcVx, VcVy, VcMEdX, VcMEdY, VcMuX, VcMuY, VcMRdX, VcMRdY, VcVplX, VcVplY, VcFsN, VcFsX, VcFsY,
    VcFsXY, VcFsVX, VcFsVY, VcFs
};

// The name is stored as a length byte followed by its characters, with no terminator to look for.
std::string NomeColonnaCmp(const quarnet::TGRUFO& g)
{
    using O = checkdata::TGrufoOffset;
    // The length byte is capped at 30, so a damaged value such as 200 cannot carry the loop past
    // the 30 characters taken for the name. A zero length gives an empty name, and the title then
    // leaves out the "Filo" part.
    const std::size_t n = std::min<std::size_t>(g.Get<uint8_t>(O::Nome), 30);
    std::string s;
    for (std::size_t i = 0; i < n; ++i)
        s += static_cast<char>(g.Get<uint8_t>(O::Nome + 1 + i));
    // The conversion comes after the characters have been gathered: the cap counts stored single
    // bytes, and cutting UTF-8 text instead could split a character.
    return vantor::AnsiToUtf8(s);
}

// The columns of a table of the chapter, at the tables' size.
std::vector<TColonnaRel> ColonneCmp(std::initializer_list<int> larghezze, std::initializer_list<std::string> titoli)
{
    // The widths decide how many columns there are. A width without a title gets an empty heading,
    // and titles beyond the last width are dropped, so a miscounted list shows up as a blank or
    // missing heading and not as an error.
    std::vector<TColonnaRel> c;
    auto t = titoli.begin();
    for (int w : larghezze)
        c.push_back({t != titoli.end() ? *t++ : std::string(), "", w});
    return c;
}

constexpr TStileTabellaRel StileCmp{true, true, false};

// The actions' demands and resisting moments, one row per stored action
// (the governing one first, marked).
void TabellaAzioniCmp(const quarnet::TGRUFO_verifCOL& r)
{
    using T = checks::TOffRisComposta;
    {
        // Ten widths, ten headings and ten cells per row are matched by position alone; a column
        // added here needs its cell at the same place in the row below.
        TTabellaRel tab(ColonneCmp({500, 1000, 900, 900, 1000, 1000, 700, 700, 1000, 1000},
                       {"Az.", "NEd [daN]", "VEd,x [daN]", "VEd,y [daN]", "MEd,x [daNm]", "MEd,y [daNm]", "μx", "μy",
                        "MRd,x [daNm]", "MRd,y [daNm]"}), StileCmp);
        tab.Apri();
        // Row 0 gets the asterisk just for being first, so the mark is right as long as the check
        // hands over its entries with the governing action at the front.
        for (std::size_t i = 0; i < r.Sez.size(); ++i) {
            const auto& z = r.Sez[i];
            // Adding 0.0 turns a negative zero into a plain zero, which would otherwise print as
            // "-0"; other values are unchanged. The same addition appears at many of the figures
            // below.
            const auto f = [&](const char* formato, int k) { return FormatoRel(formato, ValoreCmp(z, k) + 0.0); };
            tab.Riga({FormatoRel("%d", z.Get<int32_t>(T::Voce)) + (i == 0 ? "*" : ""), f("%.0f", VcN), f("%.0f", VcVx),
                        f("%.0f", VcVy), f("%.0f", VcMEdX), f("%.0f", VcMEdY), f("%.3f", VcMuX), f("%.3f", VcMuY),
                        f("%.0f", VcMRdX), f("%.0f", VcMRdY)});
        }
        tab.Chiudi();
    }
}

// The actions' safety factors and outcome; with `tutte` false the
// governing action only.
void TabellaFattoriCmp(const quarnet::TGRUFO_verifCOL& r, bool tutte)
{
    using T = checks::TOffRisComposta;
    {
        // The headings follow the order of the cells in the row: the factors for N, Mx, My, both
        // moments and the two shears, then their minimum, the code and the outcome.
        TTabellaRel tab(ColonneCmp({500, 800, 800, 800, 800, 800, 800, 800, 600, 600},
                       {"Az.", "SN", "Sx", "Sy", "Sxy", "SVx", "SVy", "S", "Cod.", "Esito"}), StileCmp);
        tab.Apri();
        // With `tutte` false the loop ends after entry 0; with no entries at all the table has
        // headings and no rows.
        for (std::size_t i = 0; i < r.Sez.size() && (tutte || i == 0); ++i) {
            const auto& z = r.Sez[i];
            // The action's outcome comes from this code alone and not from comparing its factor
            // with 1: any code other than CC_Verificata gives a negative outcome, and the number
            // itself is printed beside it.
            const int codice = z.Get<int32_t>(T::Codice);
            // Factors go through FattoreCmp, so a value of 99900 or more, or one that is not
            // finite, shows as "-", while 1.234 shows as 1.23. An action with no shear along y can
            // therefore have a dash under SVy.
            const auto f = [&](int k) { return FattoreCmp(ValoreCmp(z, k)); };
            tab.Riga({FormatoRel("%d", z.Get<int32_t>(T::Voce)) + (i == 0 ? "*" : ""), f(VcFsN), f(VcFsX), f(VcFsY),
                        f(VcFsXY), f(VcFsVX), f(VcFsVY), f(VcFs), FormatoRel("%d", codice),
                        TCellaRel::Esito(EsitoFlagRel(codice == checks::CC_Verificata))});
        }
        tab.Chiudi();
    }
}

// Closing line of both the short and the full print: least factor, the action it belongs to, and
// the outcome in words.
void EsitoCmp(const quarnet::TGRUFO_verifCOL& r)
{
    // The action number is taken from the first stored entry, the same one the tables mark. When
    // no entry was stored, front() would be invalid, and the number kept in the result's own IdCC
    // is used.
    const int32_t azione =
        r.Sez.empty() ? r.IdCC : r.Sez.front().Get<int32_t>(checks::TOffRisComposta::Voce);
    std::string t = "Coefficiente di sicurezza minimo S = " + FattoreCmp(r.fs) + " (azione " +
                    std::to_string(azione) + ") - ";
    // The general outcome decides the wording. On failure the error code supplies the reason if it
    // has one; a failed result whose code is still CC_Verificata gets the generic "azione non
    // verificata."
    if (r.EsitoGenerale)
        t += "VERIFICA SODDISFATTA.";
    else
        t += "VERIFICA NON SODDISFATTA: " + (r.CdErr != checks::CC_Verificata
                                                 ? checks::TestoEsitoColonnaComposta(r.CdErr)
                                                 : std::string("azione non verificata."));
    // A failed outcome sets the same flag as the headings, so it stands out from the ordinary
    // lines.
    StampaRigaFormattata(t, !r.EsitoGenerale, 3);
}

// Bars beyond the share of the concrete the method admits are not counted:
// each bar enters the sums with the same part of its area. Nothing when
// they keep within it.
void RigaBarreOltreCmp(const checks::TProgettoComposta& p)
{
    // This case is settled first and returns, because bars left out of the resistance altogether
    // make the line on the 6% share meaningless.
    if (p.NonConsiderate) {
        RigaCmp(FormatoRel("Barre longitudinali non considerate nel calcolo (As = %.2f cm²): disposte ed escluse "
                           "dalla resistenza della sezione, soggette ai soli dettagli costruttivi (EN 1994-1-1 "
                           "§6.7.5.2(4)).",
                           p.As / 100));
        return;
    }
    // Written as negations so that a NaN in either value also leaves without printing; the test on
    // Ac also protects the division below.
    if (!(p.QuotaBarre < 1) || !(p.Ac > 0))
        return;
    // Areas are in mm² and print in cm². With Ac = 100000 and As = 8000 the ratio prints as 8.00%,
    // and an AsCalcolo of 6000 prints as 60.00 cm². The doubled percent signs are literal ones in
    // the format.
    RigaCmp(FormatoRel("Armatura oltre il 6%% dell'area di calcestruzzo (As/Ac = %.2f%%): nel calcolo si considera "
                       "As = 0.06 Ac = %.2f cm² (EN 1994-1-1 §6.7.3.1(3)), le barre eccedenti non sono considerate.",
                       100 * p.As / p.Ac, p.AsCalcolo / 100));
}

// The name of each kind of composite section, as the joint's window names
// it too.
std::string NomeTipoCmp(checks::TTipoSezComp t)
{
    // The cast relies on the check's enumeration and the record's kind byte using the same
    // numbers; renumbering one of them alone would print the wrong name.
    return checkdata::NomeTipoComposta(static_cast<uint8_t>(t));
}

// The section as its kind has it: the tube, the I-profile where there is
// one, the concrete's outline and the bars (the report's units: cm). The
// steel's properties of the kinds other than the encased I are those the
// check takes from the section engine.
void SezioneCmp(const checks::TSezioneComposta& s, const checks::TProgettoComposta& p, float copriferroCm,
                const std::string& nomeAcciaio, const checks::TCopriferroBarreComposta& cb)
{
    // The catalogue name the check input keeps (none in an older one).
    const std::string nome = nomeAcciaio.empty() ? std::string() : " " + nomeAcciaio;
    using T = checks::TTipoSezComp;
    const auto& a = s.Altra;
    // An encased profile has its measures and steel properties directly in `s`; the other kinds
    // have their measures in `s.Altra`. This flag picks the source throughout the function.
    const bool rivestito = s.Tipo == T::ProfiloRivestito;
    double Aa = s.Aa, Iax = s.Iax, Iay = s.Iay, Wpax = s.Wpax, Wpay = s.Wpay;
    if (!rivestito) {
        // Works on a copy because the section is const and the kind and the bars have to be set
        // from `s` before the properties are computed.
        checks::TSezCompDati d = a;
        d.Tipo = s.Tipo;
        // Bars already present in the copied data are dropped first; without this, those added
        // from `s.Barre` would join them and be counted on top.
        d.Barre.clear();
        for (const auto& b : s.Barre)
            d.Barre.push_back({b.x, b.y, b.d});
        const auto c = checks::CalcolaCaratteristicheSezComp(d);
        // These five values replace the ones read from `s` above, which stay in force for the
        // encased profile only.
        Aa = c.Aa, Iax = c.JaX, Iay = c.JaY, Wpax = c.WpaX, Wpay = c.WpaY;
    }
    RigaCmp("Tipo di sezione: " + NomeTipoCmp(s.Tipo) + ".");
    switch (s.Tipo) {
    case T::TuboCircolare:
        // Lengths are held in mm and divided by 10 for the report: a diameter of 219.1 prints as
        // 21.91 cm.
        RigaCmp("Tubo" + nome + FormatoRel(": Ø = %.2f cm; t = %.2f cm", a.D / 10, a.t / 10));
        break;
    case T::TuboRettangolare:
        RigaCmp("Tubo" + nome +
                FormatoRel(": h = %.2f cm; b = %.2f cm; t = %.2f cm; raggio esterno degli spigoli r = %.2f cm",
                           a.H / 10, a.B / 10, a.t / 10, a.Ro / 10));
        break;
    case T::ProfiloInTubo:
        // The catalogue name is left off this line: for this kind it goes with the profile,
        // printed by the case below.
        RigaCmp(FormatoRel("Tubo: Ø = %.2f cm; t = %.2f cm", a.D / 10, a.t / 10));
        // Deliberate: a profile inside a tube needs both lines, so after the tube it goes on to
        // the profile's line.
        [[fallthrough]];
    default: {
        // Reached by the encased, partly encased and in-circle profiles and by the profile in a
        // tube; only the first takes its measures from `s`.
        const double h = rivestito ? s.h : a.h, b = rivestito ? s.b : a.b, tw = rivestito ? s.tw : a.tw,
                     tf = rivestito ? s.tf : a.tf;
        RigaCmp("Profilo" + nome +
                FormatoRel(": h = %.1f cm; b = %.1f cm; tw = %.2f cm; tf = %.2f cm", h / 10, b / 10, tw / 10, tf / 10));
        break;
    }
    }
    // Each quantity has its own divisor from mm to cm: 100 for areas, 1e4 for second moments, 1e3
    // for plastic moduli. An area of 7808 mm² prints as 78.08 cm².
    RigaCmp(FormatoRel("Acciaio strutturale: Aa = %.2f cm²; Ia,x = %.1f cm⁴; Ia,y = %.1f cm⁴; Wpl,a,x = %.1f cm³; "
                       "Wpl,a,y = %.1f cm³",
                       Aa / 100, Iax / 1e4, Iay / 1e4, Wpax / 1e3, Wpay / 1e3));
    std::string cls;
    switch (s.Tipo) {
    case T::TuboCircolare:
    case T::TuboRettangolare:
    case T::ProfiloInTubo: cls = "Calcestruzzo: riempimento del tubo"; break;
    case T::ProfiloParzRivestito:
        // Concrete between the flanges is bounded by the profile itself, so its outline is the
        // profile's own width and height and no separate concrete size is read.
        cls = FormatoRel("Calcestruzzo: tra le ali del profilo, D1 x D2 = %.1f x %.1f cm", a.b / 10, a.h / 10);
        break;
    case T::ProfiloInCerchio: cls = FormatoRel("Calcestruzzo: sezione circolare Ø = %.1f cm", a.Dc / 10); break;
    default: cls = FormatoRel("Calcestruzzo: D1 x D2 = %.1f x %.1f cm", s.bc / 10, s.hc / 10); break;
    }
    // The area comes from the design values and not from the outline just printed, so it is the
    // one used in the resistance formulas of the chapter.
    RigaCmp(cls + FormatoRel("; Ac = %.2f cm²", p.Ac / 100));
    if (!s.Barre.empty()) {
        // The cover is measured from a different face in the two families: from the inside of the
        // tube where the concrete is a filling, from the outside of the concrete elsewhere.
        const bool tubo = s.Tipo == T::TuboCircolare || s.Tipo == T::TuboRettangolare || s.Tipo == T::ProfiloInTubo;
        // The diameter shown is that of the first bar, while the count and As refer to the whole
        // set. The cover arrives in cm already and is not divided.
        RigaCmp(FormatoRel("Armatura: %d barre Ø%.0f; copriferro %.1f cm (al centro delle barre, dalla faccia %s); "
                           "As = %.2f cm²",
                           static_cast<int>(s.Barre.size()), s.Barre.front().d, copriferroCm + 0.0,
                           tubo ? "interna del tubo" : "esterna del calcestruzzo", p.As / 100));
        RigaBarreOltreCmp(p);
        // The least bars of a section cast round a profile.
        if (const auto am = checks::ArmaturaMinimaComposta(s); am.Controllata)
            StampaRigaFormattata(
                am.Rispettata
                    ? FormatoRel("Armatura minima: As/Ac = %.3f%% ≥ 0.3%% (EN 1994-1-1 §6.7.5.2(1)): rispettata.",
                                 100 * am.Rapporto)
                    : "Armatura minima NON RISPETTATA: " + checks::TestoArmaturaMinimaComposta(am) + ".",
                !am.Rispettata, 3);
        // Their detailing and the links the column needs.
        if (const auto da = checks::DettagliArmaturaComposta(s); da.Controllata) {
            // Three outcomes: broken rules are spelled out; respected ones are listed with their
            // figures when there is a clear distance to show; with a distance of zero nothing is
            // said here. The clauses on bars left out and on restrained bars are added only when
            // those checks apply.
            if (!da.Rispettati)
                StampaRigaFormattata("Dettagli dell'armatura NON RISPETTATI: " +
                                         checks::TestoDettagliArmaturaComposta(da) + ".",
                                     true, 3);
            else if (da.Interferro > 0)
                RigaCmp(FormatoRel("Dettagli dell'armatura: barre Ø%.0f ≥ Ø8 (EN 1992-1-1 §9.5.2(1)); distanza netta "
                                   "fra le barre %.1f mm ≥ %.0f mm (EN 1992-1-1 §8.2(2))",
                                   da.Diametro, da.Interferro, da.InterferroMinimo) +
                        (da.NonConsiderate ? FormatoRel("; interasse delle barre non considerate %.1f mm ≤ 250 mm "
                                                        "(EN 1994-1-1 §6.7.5.2(4))",
                                                        da.Interasse)
                                           : std::string()) +
                        (da.TrattenuteControllate && da.BarraLontana > 0
                             ? FormatoRel("; ogni barra entro %.1f mm ≤ 150 mm netti da una barra trattenuta da un angolo "
                                          "della staffa (EN 1992-1-1 §9.5.3(6))",
                                          da.DistanzaTrattenuta)
                             : std::string()) +
                        ": rispettati.");
            // Printed whenever the detailing was checked, whether or not its rules are respected,
            // because the links are needed in both cases.
            RigaCmp(checks::TestoStaffeComposta(da) + ".");
        }
        // The least cover to the bars' centres that lets the joint's hoop
        // wrap them inside the column's cover, as the check held them.
        if (cb.Controllato) {
            // The cover is in cm but the link and bar diameters are in mm, hence the divisors 10
            // and 20, the latter giving half a diameter. With cover 3.0, link 8 and bar 16 the sum
            // reads 3.0 + 0.8 + 0.8 = 4.60 cm. If the required minimum exceeds the column's own,
            // this sum would not add up to it, and the check's text is printed instead.
            const std::string t =
                (cb.Minimo > cb.MinimoColonna
                     ? "Copriferro minimo delle barre al centro: " + checks::TestoMinimoCopriferroBarreComposta(cb)
                     : FormatoRel("Copriferro minimo delle barre al centro: c + Østaffa + Øbarra/2 = %.1f + %.1f + "
                                  "%.1f = %.2f cm",
                                  cb.Colonna, cb.Staffa / 10.0, cb.Diametro / 20.0, cb.Minimo)) +
                (cb.Rispettato ? FormatoRel(" ≤ %.2f cm: rispettato.", cb.Barre)
                               : FormatoRel(" > %.2f cm: NON RISPETTATO, ", cb.Barre) +
                                     checks::TestoCopriferroBarreComposta(cb) + ".");
            StampaRigaFormattata(t, !cb.Rispettato, 3);
        }
    } else {
        RigaCmp("Armatura: nessuna barra longitudinale.");
        // A section without bars can still break a reinforcement rule, so the detailing is queried
        // here too, but only a failure is printed.
        if (const auto da = checks::DettagliArmaturaComposta(s); da.Controllata && !da.Rispettati)
            StampaRigaFormattata("Armatura NON RISPETTATA: " + checks::TestoDettagliArmaturaComposta(da) + ".", true,
                                 3);
    }
    // The concrete over the flanges of an encased profile.
    if (const auto cp = checks::CopriferroProfiloComposta(s); cp.Controllato)
        StampaRigaFormattata(cp.Rispettato ? FormatoRel("Copriferro delle ali del profilo %.1f mm ≥ max(40 mm, b/6) = "
                                                        "%.1f mm (EN 1994-1-1 §6.7.5.1(2)): rispettato.",
                                                        cp.Copriferro, cp.Minimo)
                                           : "Copriferro delle ali del profilo NON RISPETTATO: " +
                                                 checks::TestoCopriferroProfiloComposta(cp) + ".",
                             !cp.Rispettato, 3);
}

} // namespace

// Prints one column from its input `g` and its result `r`. The two must belong together: materials
// and section are derived again from `g`, while resistances, factors and outcome are read from
// `r`, and nothing here compares them. `chiudi` asks for blank lines after the last line; the
// early exits add theirs regardless.
void Stampa_Res_COL(bool completa, const quarnet::TGRUFO& g, const quarnet::TGRUFO_verifCOL& r, bool chiudi)
{
    const std::string nome = NomeColonnaCmp(g);
    StampaRigaFormattata("Colonna composta acciaio-calcestruzzo" + (nome.empty() ? "" : " - Filo " + nome), true, 0);
    ImpostaCarattereTesto();
    RigaVuota();
    checks::TSezioneComposta s;
    std::vector<checks::TAzioneComposta> az;
    try {
        // The conversion gets its own copy, so nothing it does to the record can reach the
        // caller's const `g`.
        auto copia = std::make_unique<quarnet::TGRUFO>(g);
        checks::SezioneCompostaDaRecord(*copia, s, az);
    } catch (const std::exception& e) {
        // Input that cannot be converted leaves `s` and `az` unusable, so the column ends here
        // with the reason, before any figure is printed.
        StampaRigaFormattata(std::string("VERIFICA NON ESEGUITA: dati di verifica non leggibili (") + e.what() + ").",
                             true, 3);
        RigaVuota();
        return;
    }
    // Tested after the conversion, so unreadable input is reported as such even when the result
    // also says the check did not run.
    if (!r.VerCOLEffettuate) {
        StampaRigaFormattata("VERIFICA NON ESEGUITA.", true, 3);
        RigaVuota();
        return;
    }
    // The check works in N and mm; the report's units are daN, cm and daN·m.
    const double NplRd = TestaCmp(r, 0), chiX = TestaCmp(r, 8), chiY = TestaCmp(r, 9);
    // The short form shows one buckling resistance, that of the weaker axis: with χ of 0.82 and
    // 0.74 and Npl,Rd of 500000 daN it prints 0.7400 and 370000 daN.
    const double chi = std::min(chiX, chiY);
    // Short form: resistances, the governing action's factors and the outcome. Unlike the full
    // form, it mentions minimum reinforcement, detailing and covers only where they are not
    // respected.
    if (!completa) {
        RigaCmp(FormatoRel("Npl,Rd = %.0f daN; χ = %.4f; Nb,Rd = χ Npl,Rd = %.0f daN; Mpl,Rd,x = %.0f daNm; "
                           "Mpl,Rd,y = %.0f daNm",
                           NplRd, chi, chi * NplRd, TestaCmp(r, 12) + 0.0, TestaCmp(r, 13) + 0.0));
        RigaCmp("Azione più gravosa: coefficienti di sicurezza a compressione (SN), a flessione (Sx, Sy), a "
                "flessione deviata (Sxy), a taglio (SVx, SVy), minimo (S).");
        RigaVuota();
        TabellaFattoriCmp(r, false);
        RigaVuota();
        RigaBarreOltreCmp(checks::ProgettoColonnaComposta(s));
        if (const auto am = checks::ArmaturaMinimaComposta(s); am.Controllata && !am.Rispettata)
            StampaRigaFormattata("Armatura: " + checks::TestoArmaturaMinimaComposta(am) + ".", true, 3);
        if (const auto da = checks::DettagliArmaturaComposta(s); da.Controllata && !da.Rispettati)
            StampaRigaFormattata("Armatura: " + checks::TestoDettagliArmaturaComposta(da) + ".", true, 3);
        if (const auto cb = checks::CopriferroBarreColonnaMista(g); cb.Controllato && !cb.Rispettato)
            StampaRigaFormattata("Armatura: " + checks::TestoCopriferroBarreComposta(cb) + ".", true, 3);
        if (const auto cp = checks::CopriferroProfiloComposta(s); cp.Controllato && !cp.Rispettato)
            StampaRigaFormattata(checks::TestoCopriferroProfiloComposta(cp) + ".", true, 3);
        EsitoCmp(r);
        if (chiudi)
            RigaVuota();
        return;
    }
    using O = checkdata::TGrufoOffset;
    // Design strengths and areas are worked out again from the section for the material and
    // section lines; they are not stored values of `r`.
    const auto p = checks::ProgettoColonnaComposta(s);
    // The structural steel of the kind: the tube, the I-profile or both.
    using TK = checks::TTipoSezComp;
    // Separates three things that differ below: the steel's name, the wording of the shear lines,
    // and, together with the profile in a tube, the concrete's strength formula.
    const bool soloTubo = s.Tipo == TK::TuboCircolare || s.Tipo == TK::TuboRettangolare;
    const std::string acciaio = soloTubo ? "Tubo in acciaio"
                                : s.Tipo == TK::ProfiloInTubo ? "Profilo e tubo in acciaio"
                                                              : "Profilo in acciaio";
    // A filled tube's concrete takes its whole strength (EN 1994-1-1 6.7.3.2 (1)).
    const bool riempito = soloTubo || s.Tipo == TK::ProfiloInTubo;
    StampaRigaFormattata("Materiali", true, 3);
    {
        TTabellaRel tab(ColonneCmp({2200, 1800, 1300, 1800, 1800},
                       {"Materiale", "Resistenza caratteristica", "Coeff. parziale", "Resistenza di progetto",
                        "Modulo elastico"}), StileCmp);
        tab.Apri();
        // Strengths and moduli are in N/mm²; times 10 gives daN/cm², so 355 prints as 3550.
        tab.Riga({acciaio, FormatoRel("fyk = %.0f daN/cm²", s.fy * 10), FormatoRel("γa = %.2f", s.GammaA),
                 FormatoRel("fyd = %.1f daN/cm²", p.fyd * 10), FormatoRel("Ea = %.0f daN/cm²", s.Ea * 10)});
        if (!s.Barre.empty())
            tab.Riga({"Barre di armatura", FormatoRel("fsk = %.0f daN/cm²", s.fsk * 10),
                     FormatoRel("γs = %.2f", s.GammaS), FormatoRel("fsd = %.1f daN/cm²", p.fsd * 10),
                     FormatoRel("Es = %.0f daN/cm²", s.Es * 10)});
        // Only the formula's wording is chosen here; the number is the design value already
        // computed for the kind, so factor and text must be kept in step if the method changes.
        tab.Riga({"Calcestruzzo", FormatoRel("fck = %.0f daN/cm²", s.fck * 10), FormatoRel("γc = %.2f", s.GammaC),
                 FormatoRel(riempito ? "fcd = fck/γc = %.1f daN/cm²" : "fcd = 0.85 fck/γc = %.1f daN/cm²", p.fcd * 10), FormatoRel("Ecm = %.0f daN/cm²", s.Ecm * 10)});
        tab.Chiudi();
    }
    RigaVuota();

    StampaRigaFormattata("Sezione", true, 3);
    // The cover is the float 8 bytes into the section values, handed over in cm as SezioneCmp
    // expects.
    SezioneCmp(s, p, g.Get<float>(O::ValoriSezione + 8), checkdata::NomeAcciaioColonnaMista(g),
               checks::CopriferroBarreColonnaMista(g));
    RigaCmp(FormatoRel("Lunghezza di libera inflessione L0 = %.1f cm", s.L0 / 10));
    RigaVuota();

    StampaRigaFormattata("Resistenza plastica a compressione", true, 3);
    // Bars left out of the resistance: no term of theirs.
    const bool senzaBarre = p.NonConsiderate;
    RigaCmp(FormatoRel(senzaBarre ? "Npl,Rd = Aa fyd + Ac fcd = %.0f daN (barre non considerate)"
                                  : "Npl,Rd = Aa fyd + Ac fcd + As fsd = %.0f daN",
                       NplRd));
    // Four wordings of one formula, by filled or not filled and by bars counted or not. The value
    // printed is the check's own and is not recomputed from the wording.
    RigaCmp(FormatoRel(riempito ? (senzaBarre ? "Npl,Rk = Aa fyk + Ac fck = %.0f daN"
                                              : "Npl,Rk = Aa fyk + Ac fck + As fsk = %.0f daN")
                                : (senzaBarre ? "Npl,Rk = Aa fyk + 0.85 Ac fck = %.0f daN"
                                              : "Npl,Rk = Aa fyk + 0.85 Ac fck + As fsk = %.0f daN"),
                       TestaCmp(r, 1) + 0.0));
    RigaCmp(FormatoRel("Npm,Rd = Ac fcd = %.0f daN", TestaCmp(r, 11) + 0.0));
    // The range of δ is printed as information; this line does not test the value against it.
    RigaCmp(FormatoRel("δ = Aa fyd / Npl,Rd = %.3f (campo di applicazione 0.2 ≤ δ ≤ 0.9)", TestaCmp(r, 10) + 0.0));
    RigaVuota();

    StampaRigaFormattata("Rigidezza efficace e instabilità", true, 3);
    RigaCmp("(EI)eff = Ea Ia + Es Is + 0.6 Ecm Ic; Ncr = π² (EI)eff / L0²; λ = (Npl,Rk / Ncr)^0.5;");
    RigaCmp(FormatoRel("curva di instabilità con α = %.2f; Nb,Rd = χ Npl,Rd.", TestaCmp(r, 16) + 0.0));
    RigaVuota();
    {
        TTabellaRel tab(ColonneCmp({800, 1800, 1500, 900, 900, 1500},
                       {"Asse", "(EI)eff [daNcm²]", "Ncr [daN]", "λ", "χ", "Nb,Rd [daN]"}), StileCmp);
        tab.Apri();
        // The axis number is added to the first index of each pair: for y, values 3, 5, 7 and 9
        // are read. Nb,Rd is the one column computed here, as the axis's χ times Npl,Rd.
        for (int a = 0; a < 2; ++a)
            tab.Riga({a == 0 ? "x" : "y", FormatoRel("%.4e", TestaCmp(r, 2 + a) + 0.0),
                     FormatoRel("%.0f", TestaCmp(r, 4 + a) + 0.0), FormatoRel("%.4f", TestaCmp(r, 6 + a) + 0.0),
                     FormatoRel("%.4f", TestaCmp(r, 8 + a) + 0.0), FormatoRel("%.0f", TestaCmp(r, 8 + a) * NplRd)});
        tab.Chiudi();
    }
    RigaVuota();

    StampaRigaFormattata("Dominio di interazione N-M", true, 3);
    RigaCmp("Poligono per i punti A (Npl,Rd; 0), E, C (Npm,Rd; Mpl,Rd), D (Npm,Rd/2; Mmax,Rd), B (0; Mpl,Rd); E con "
            "l'asse neutro a metà tra quello di C e il lembo compresso.");
    RigaVuota();
    {
        TTabellaRel tab(ColonneCmp({800, 1500, 1500, 1500, 1500, 1500},
                       {"Asse", "NA [daN]", "NC [daN]", "ND [daN]", "Mpl,Rd [daNm]", "Mmax,Rd [daNm]"}), StileCmp);
        tab.Apri();
        // Points A and C have the same axial force on both axes, so their cells repeat. D is half
        // of Npm,Rd: 400000 daN gives 200000.
        for (int a = 0; a < 2; ++a)
            tab.Riga({a == 0 ? "x" : "y", FormatoRel("%.0f", NplRd), FormatoRel("%.0f", TestaCmp(r, 11) + 0.0),
                     FormatoRel("%.0f", TestaCmp(r, 11) / 2.0), FormatoRel("%.0f", TestaCmp(r, 12 + a) + 0.0),
                     FormatoRel("%.0f", TestaCmp(r, 14 + a) + 0.0)});
        tab.Chiudi();
    }
    RigaVuota();

    StampaRigaFormattata("Verifiche per azione", true, 3);
    RigaCmp("NEd\t\t: sforzo normale di calcolo (compressione positiva);");
    RigaCmp(soloTubo ? "VEd\t\t: tagli di calcolo lungo x e lungo y, portati dalle pareti del tubo parallele a "
                       "ciascuno;"
                     : "VEd\t\t: tagli di calcolo lungo l'anima (x) e lungo le ali (y) del profilo;");
    RigaCmp(FormatoRel("MEd\t\t: momenti di calcolo amplificati per gli effetti del secondo ordine (β = %.2f);",
                       TestaCmp(r, 17) + 0.0));
    RigaCmp("μ\t\t: coefficiente del momento dal dominio, ridotto della quota di imperfezione;");
    // The factor αM is derived from the steel's yield strength by the check's own function, so the
    // legend states the value for this column's steel.
    RigaCmp(FormatoRel("MRd\t\t: momento resistente αM μ Mpl,Rd, αM = %.1f (ridotto dal taglio oltre metà di "
                       "Vpl,a,Rd);",
                       checks::AlfaMSezComp(s.fy)));
    RigaCmp("*\t\t: azione più gravosa.");
    RigaVuota();
    TabellaAzioniCmp(r);
    RigaVuota();
    StampaRigaFormattata("Coefficienti di sicurezza", true, 3);
    RigaCmp("SN\t\t: a compressione con instabilità, Nb,Rd / NEd;");
    RigaCmp("Sx\t\t: a flessione attorno a x, MRd,x / MEd,x;");
    RigaCmp("Sy\t\t: a flessione attorno a y, MRd,y / MEd,y;");
    RigaCmp("Sxy\t\t: a flessione deviata;");
    // A profile inside a tube is described here as a profile, since `soloTubo` is false for it:
    // the shear is attributed to the profile and not to the tube.
    const std::string taglio = soloTubo ? "del tubo in acciaio" : "del profilo in acciaio";
    RigaCmp("SVx\t\t: a taglio " + taglio + ", Vpl,a,Rd,x / VEd,x;");
    RigaCmp("SVy\t\t: a taglio " + taglio + ", Vpl,a,Rd,y / VEd,y;");
    RigaCmp("S\t\t: minimo dell'azione;");
    RigaCmp("Cod.\t\t: codice di errore della verifica (0 nessun errore).");
    // The shear resistances are read from the first entry and printed once for the column, so a
    // result without entries has to skip the line: front() on an empty list is undefined.
    if (!r.Sez.empty())
        RigaCmp(std::string(soloTubo ? "Resistenze a taglio del tubo" : "Resistenze a taglio del profilo") +
                FormatoRel(": Vpl,a,Rd,x = %.0f daN; Vpl,a,Rd,y = %.0f daN.",
                           ValoreCmp(r.Sez.front(), VcVplX) + 0.0, ValoreCmp(r.Sez.front(), VcVplY) + 0.0));
    RigaVuota();
    TabellaFattoriCmp(r, true);
    // The result may keep fewer entries than the input has actions. With 64 actions and 20 entries
    // the line says 20 of 64, so the table is not taken for the complete list.
    if (az.size() > r.Sez.size())
        RigaCmp(FormatoRel("Riportate le %d azioni più gravose delle %d verificate.", static_cast<int>(r.Sez.size()),
                           static_cast<int>(az.size())));
    RigaVuota();
    EsitoCmp(r);
    if (chiudi)
        RigaVuota(2);
}

void StampaVerificheColonneComposte(const nubrel::TInputMovra& m)
{
    // The paragraph counter is advanced before the index is generated for the title; the other way
    // round, the title would carry the preceding number.
    vantor::IncrementaParagrafo(5);
    StampaTitoloParagrafo(vantor::GeneraIndiceParagrafo() + " Verifica Colonne Composte Acciaio-Cls" + vantor::Rtf_B0 +
                          " - " + vantor::Rtf_I1 + "D.M. 14/01/2008 - 4.3.5" + vantor::Rtf_I0);
    vantor::StampaCr3("");
    const auto stato = StatoRecordVerifiche(m, ".Colonne");
    // These states end the chapter with their own message. Any other state than Validi goes on,
    // skips the reading below and ends at the line saying there are no composite columns.
    if (stato == TStatoRecordVerifiche::Obsoleti || stato == TStatoRecordVerifiche::Danneggiati ||
        stato == TStatoRecordVerifiche::NonValidi) {
        ParagrafoNonVerificato(160, MessaggioRecordVerifiche(stato, "dei pilastri"));
        return;
    }
    // The composite columns in file order, and whether the run checked them.
    std::vector<int64_t> composte;
    // Becomes true as soon as one composite column carries a result; it tells "none was checked",
    // one line for the whole chapter, from "some were not", one line per column.
    bool eseguite = false;
    try {
        if (stato == TStatoRecordVerifiche::Validi) {
            CartellaRecordRelazione();
            // Opened within this block only; the printing pass further down opens the file again
            // for itself.
            checkdata::TAperturaAutomatica apertura(checkdata::FileColonne());
            const int64_t n = checkdata::TColonna::FileSize();
            auto c = std::make_unique<checkdata::TColonna>();
            for (int64_t i = 0; i < n; ++i) {
                // One record object serves all the reads, so it is cleared first to keep a column
                // from showing what the preceding one left behind.
                c->Clear();
                c->FileRead(i);
                if (!ColonnaCompostaCmp(*c))
                    continue;
                // Positions are kept instead of records: the printing pass reads them again one at
                // a time, and memory does not grow with the size of the columns.
                composte.push_back(i);
                eseguite = eseguite || c->Mat_CA.V().Bool(checkdata::TColonna_Mat_CA::VerCOLEffettuate);
            }
        }
    } catch (const std::exception&) {
        ParagrafoNonVerificato(160, MessaggioRecordVerifiche(TStatoRecordVerifiche::Danneggiati, "dei pilastri"));
        return;
    }
    // Kept apart from the next test: here there is nothing to check, there composite columns exist
    // but none has a result.
    if (composte.empty()) {
        ParagrafoNonVerificato(160, "Nessuna colonna composta acciaio-calcestruzzo nelle verifiche dei pilastri.");
        return;
    }
    if (!eseguite) {
        ParagrafoNonVerificato(160, "Verifica delle colonne composte acciaio-calcestruzzo non eseguita: nessun "
                                    "pilastro ne riporta il risultato.");
        return;
    }

    // The composite columns have no setting of their own here and follow the one that chooses the
    // full print for steel.
    const bool completa = ImpostazioniRelazione.VerificaCompletaAcciaio;
    CartellaRecordRelazione();
    checkdata::TAperturaAutomatica apertura(checkdata::FileColonne());
    auto c = std::make_unique<checkdata::TColonna>();
    auto g = std::make_unique<quarnet::TGRUFO>();
    for (int64_t i : composte) {
        c->Clear();
        c->FileRead(i);
        // This `chi` is the column's label for the messages, not the buckling factor of the
        // function above. Positions count from 0 and the label from 1, so record 4 is "n. 5".
        const std::string chi = "Colonna composta n. " + std::to_string(i + 1) + " (Filo " + std::to_string(c->Filo) +
                                ", Imp. " + m.DatiGenModello.getNomePiano(c->Piano) + ")";
        using K = checkdata::TColonna_Mat_CA;
        const auto v = c->Mat_CA.V();
        // A column that was not checked gets its line and the loop goes on, so the others are
        // still printed.
        if (!v.Bool(K::VerCOLEffettuate)) {
            StampaRigaFormattata(chi + ": verifica non eseguita.", true, 3);
            RigaVuota();
            continue;
        }
        // Copies the check's input block out of the column record byte for byte; the offset and
        // the size must both match the record's layout.
        std::memcpy(g->data(), c->Mat_CA.Dati.data() + K::DatInp, quarnet::TGRUFO::Dimensione);
        quarnet::TGRUFO_verifCOL r;
        try {
            // Has to come before the check: it completes the concrete data in `g` from the
            // column's typology and the model. The same completed `g` is then printed, so the
            // pages show the data the check worked on.
            checks::CompletaCalcestruzzoColonnaMista(*g, c->Tipologia, m);
            r = checks::VerificaColonnaMista(*g);
        } catch (const std::exception& e) {
            // A failure in completing the data or in the check concerns this column alone: it is
            // named with the reason and the loop moves on.
            StampaRigaFormattata(chi + ": dati di verifica danneggiati o incompleti, verifica non ripetibile (" +
                                     e.what() + ").",
                                 true, 3);
            RigaVuota();
            continue;
        }
        Stampa_Res_COL(completa, *g, r, true);
        // The pages come from the check run now; a record that disagrees
        // was written by another run on other data and is named.
        const float fs = v.Get<float>(K::fs);
        // The codes must be equal, and the factors may differ by a thousandth of the recomputed
        // one, with 0.001 as the least tolerance: 0.0015 at 1.50, 0.001 at 0.40. The comparison is
        // negated so that a NaN counts as a difference instead of passing unnoticed.
        if (v.Get<int32_t>(K::CdErr) != r.CdErr ||
            !(std::fabs(fs - r.fs) <= 1e-3f * std::max(1.0f, std::fabs(r.fs)))) {
            // The stored factor and code are shown next to the pages just printed; the recomputed
            // ones are already in them, and the record itself is left as it is.
            StampaRigaFormattata(chi + ": il risultato registrato dalla verifica dei pilastri (S = " + FattoreCmp(fs) +
                                     ", codice " + std::to_string(v.Get<int32_t>(K::CdErr)) +
                                     ") differisce da quello ricalcolato: ripetere le verifiche.",
                                 true, 3);
            RigaVuota();
        }
    }
}

} // namespace report
