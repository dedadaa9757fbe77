/*
 * Works out the uniform temperature change ΔTu of a building's members and prints the report
 * chapter that explains it. One helper picks the interior and exterior temperatures, either the
 * ones typed in or defaults taken from season, surface, exposure and depth. Both the calculation
 * and the printed figures go through that helper, so the chapter shows the numbers ΔTu comes from.
 * Printing first writes the fixed theory, then one of three blocks: defaults below ground,
 * defaults above ground, or manual values. Font, tab and alignment settings belong to the print
 * module and carry over from call to call, so their order matters.
 */
#include "modules/ovrum/UOvrumAzioneTermica.h"

#include <cmath>
#include <fmt/format.h>

#include "modules/ovrum/UOvrumStampa.h"
#include "platform/vantor/Rtfdoc.h"

namespace v = vantor;

namespace ovrum {

float TermineSolare(uint8_t fattAssorb, uint8_t esposizione)
{
    // NTC 2018 table 3.5.III: the rise of a surface's temperature in the sun
    // by its colour (absorption 0.5, 0.7, 0.9) and its orientation.
    static constexpr float t[3][2] = {{0, 18}, {2, 30}, {4, 42}};
    // Both codes count from 1. An unset or unknown code gives no solar rise and never reaches the
    // table, where a code of 0 would index row or column -1.
    if (fattAssorb < 1 || fattAssorb > 3 || esposizione < 1 || esposizione > 2)
        return 0;
    // Codes 2 and 2 read t[1][1], a rise of 30 degrees.
    return t[fattAssorb - 1][esposizione - 1];
}

namespace {

// Single source of the two temperatures, shared by CalcolaDeltaTUniforme and
// TemperatureDeltaTUniforme. A default changed here reaches both the result and the printed rows.
TTemperatureDeltaTu TemperatureUsate(uint8_t stagione, uint8_t fattAssorb, uint8_t esposizione, float tempInt,
                                     float tempEst, float tempMax, float tempMin, uint8_t prof, bool valoriDefault,
                                     bool interrato)
{
    // Manual values win over everything else: season, surface, depth and the below-ground flag are
    // then ignored. The pair is filled by position, interior first.
    if (!valoriDefault)
        return {tempInt, tempEst};
    TTemperatureDeltaTu t;
    // The indicative interior temperatures of a heated building.
    t.interna = stagione == 1 ? 25.0f : stagione == 2 ? 20.0f : 0.0f;
    // Above ground the sun counts in summer only; winter takes the minimum air temperature as it
    // is. Below ground the air temperatures play no part, and the value depends on season and
    // depth code alone.
    if (!interrato)
        t.esterna = stagione == 1 ? tempMax + TermineSolare(fattAssorb, esposizione) : stagione == 2 ? tempMin : 0.0f;
    else if (prof == 1)
        t.esterna = stagione == 1 ? 8.0f : stagione == 2 ? -5.0f : 0.0f;
    else if (prof == 2)
        t.esterna = stagione == 1 ? 5.0f : stagione == 2 ? -3.0f : 0.0f;
    return t;
}

} // namespace

void CalcolaDeltaTUniforme(uint8_t stagione, uint8_t fattAssorb, uint8_t esposizione, float tempIni, float tempInt,
                           float tempEst, float /*tempAria*/, float tempMax, float tempMin, uint8_t prof,
                           bool valoriDefault, bool interrato, float& deltaTu)
{
    const auto t = TemperatureUsate(stagione, fattAssorb, esposizione, tempInt, tempEst, tempMax, tempMin, prof,
                                    valoriDefault, interrato);
    // Mean of the two faces less the initial temperature. Example with defaults above ground in
    // summer: maximum 42, codes 2 and 2, initial 10 give an exterior of 42 + 30 = 72, an interior
    // of 25, a mean of 48.5 and ΔTu = 38.5.
    deltaTu = (t.esterna + t.interna) / 2.0f - tempIni;
}

float DeltaTUniforme(const TTemperatura& t)
{
    float d = 0;
    // The six temperatures are adjacent floats passed by position, so two swapped arguments would
    // still compile and give a wrong ΔTu.
    CalcolaDeltaTUniforme(t.Stagione, t.FattAssorb, t.Esposizione, t.TempIni, t.TempInt, t.TempEst, t.TempAria,
                          t.TempMax, t.TempMin, t.Prof, t.ValoriDefault, t.Interrato, d);
    return d;
}

// Passes the same record fields as DeltaTUniforme, which keeps the printed temperatures in step
// with the printed ΔTu.
TTemperatureDeltaTu TemperatureDeltaTUniforme(const TTemperatura& t)
{
    return TemperatureUsate(t.Stagione, t.FattAssorb, t.Esposizione, t.TempInt, t.TempEst, t.TempMax, t.TempMin,
                            t.Prof, t.ValoriDefault, t.Interrato);
}

namespace {

// "%5.1f" with the "." separator.
std::string F51(double x) { return fmt::format("{:5.1f}", x); }

} // namespace

void StampaAzioniTermiche(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    const TTemperatura& t = r.Azioni.AzTerm.RAzTerm;
    const std::string f = r.Imp.Carattere;
    const std::string pre = PrefissoFontGenerale(r);
    const std::string B1 = v::Rtf_B1, B0 = v::Rtf_B0, P1 = v::Rtf_P1, P0 = v::Rtf_P0;
    // The general font prefix follows the D directly, because the text joined after it in the same
    // string brings no font of its own.
    const std::string D = v::Rtf_Fs + "D" + pre;
    const std::string DTu = D + "T" + P1 + "u" + P0;
    auto T = [&](const char* pedice) { return "T" + P1 + pedice + P0; };
    auto vuota = [] { v::StampaCr(""); };

    v::StampaGen(f + "Variazioni giornaliere e stagionali della temperatura esterna, irragiamento solare e convenzione, ");
    v::StampaGenCr(f + "comportano variazioni della distribuzione della temperatura nei singoli elementi strutturali.");
    vuota();
    v::StampaGenCr(f + "L'entità dell'azione termica è in generale influenzata:");
    v::StampaGenCr(f + "- dalle climatiche del sito e l'esposizione;");
    v::StampaGenCr(f + "- dall'orientamento della struttura;");
    v::StampaGenCr(f + "- dalle disposizioni di elementi non strutturali (finiture, isolamento, impianti).");
    vuota();
    v::StampaGenCr(f + B1 + "Azioni termiche negli edifici." + B0);
    v::StampaGenCr(f + "Le azioni termiche per strutture di edifici devono essere specificate assegnando le seguenti "
                       "grandezze:");
    v::StampaGen(f + B1 + "1." + B0 + "\t una componente di temperatura uniforme " + B1 + DTu + B0 +
                 " data dalla differenza tra ");
    v::StampaGen(f + "\t\t temperatura media " + B1 + "T" + B0 + " di un elemento e la sua temperatura iniziale" +
                 std::string(11, ' '));
    v::StampaGenCr(f + "\t" + B1 + " " + T("0") + ": " + DTu + " = T - " + T("0") + "." + B0);
    v::StampaGen(f + "\t •\tLa temperatura " + B1 + "T0" + B0 + " è la temperatura della struttura alla data in cui ");
    v::StampaGen(f + "\t\tessa entra in servizio, quando i suoi vincoli diventano efficaci; in assenza di ");
    v::StampaGenCr(f + "\t\tspecifiche esigenze progettuali può essere assunta pari a " + B1 + "10°C" + B0 + ".");
    v::StampaGen(f + "\t •\tLa temperatura " + B1 + "T" + B0 + " è determinata con la teoria della trasmissione ");
    v::StampaGen(f + "\t\t\tdel calore; per elementi omogenei può essere assunta pari alla media ");
    v::StampaGen(f + "\t\t\ttra la temperatura esterna ");
    v::StampaGenCr(f + "\t\t\te quella interna.");
    // StampaAlign is shared state that holds for whatever is printed next, so it is set for the
    // formula line alone and changed again straight after it.
    v::StampaAlign = 2;
    v::StampaGenCr(f + B1 + DTu + " = T - " + T("0") + " = ((" + T("in") + " + " + T("est") + ") / 2) - " + T("0") + B0);
    v::StampaAlign = 3;
    vuota();
    v::StampaGen(f + B1 + "2." + B0 + "\t una componente linearmente variabile data dalla differenza " + B1 + D + "T" +
                 P1 + "M" + P0 + B0 + " tra le ");
    v::StampaGenCr(f + "\t\t temperature sulle superfici di intradosso ed estradosso di un elemento");
    v::StampaGenCr(f + "\t strutturale.");
    vuota();

    // The printed temperatures are those ΔTu is worked with.
    const float dTu = DeltaTUniforme(t);
    const TTemperatureDeltaTu usate = TemperatureDeltaTUniforme(t);
    const std::string interna = F51(usate.interna) + "°C";
    // The caller supplies the unit within valore; the row adds the closing full stop outside the
    // bold.
    auto rigaT = [&](const std::string& testo, const char* pedice, const std::string& valore) {
        v::StampaGenCr(f + testo + B1 + T(pedice) + B0 + "\t= " + B1 + valore + B0 + ".");
    };
    // Closes a block of rows: it also clears the tab stop, so it has to come after the last rigaT.
    // The flag only decides whether the final full stop is bold.
    auto rigaDeltaTu = [&](bool puntoGrassetto) {
        vuota();
        if (puntoGrassetto)
            v::StampaGenCr(f + B1 + DTu + "\t\t\t\t\t= " + F51(dTu) + "°C." + B0);
        else
            v::StampaGenCr(f + B1 + DTu + "\t\t\t\t\t= " + F51(dTu) + "°C" + B0 + ".");
        v::Rtf_CancellaTab();
    };
    // Both words begin with a vowel, so the sentences below can put "l'" before either.
    const char* stagione = t.Stagione == 1 ? "Estate" : "Inverno";
    // The branches follow the choice made in TemperatureUsate: without defaults the manual block
    // is printed even for a building below ground.
    if (t.ValoriDefault && t.Interrato) {
        v::StampaGenCr(f + "Si stanno usando i valori di " + B1 + "default" + B0 + ".");
        vuota();
        v::StampaGenCr(f + "L'edificio è " + B1 + "interrato" + B0 + " e la sua profondità sotto il piano campagna è " +
                       B1 + (t.Prof == 1 ? "minore di un metro" : t.Prof == 2 ? "maggiore di un metro" : "") + B0 + ".");
        vuota();
        v::Rtf_AggiungiTab(0.5f, 0);
        v::StampaGenCr(f + "La stagione considerata è l'" + B1 + stagione + B0 + ".");
        vuota();
        // In these rows the exterior value is cast to int, which loses nothing while the
        // below-ground defaults stay whole. Three digits plus ".0" fill the same five characters
        // as F51: -5 prints as " -5.0" either way. A fractional default would be cut.
        rigaT("La temperatura iniziale ", "0", F51(t.TempIni) + "°C");
        // The code's values below ground are whole degrees.
        rigaT("La temperatura esterna ", "est", fmt::format("{:3d}.0°C", static_cast<int>(usate.esterna)));
        rigaT("La temperatura interna ", "in", interna);
        rigaDeltaTu(false);
    } else if (t.ValoriDefault) {
        v::StampaGenCr(f + "Si stanno usando i valori di " + B1 + "default" + B0 + ".");
        vuota();
        // Both lists follow the row order of the table in TermineSolare, so a change to the
        // absorption codes has to be made in all three places.
        static const char* const colore[3] = {"riflettente", "chiara", "scura"};
        static const char* const fattore[3] = {"0.5", "0.7", "0.9"};
        // An unknown code prints blanks here, matching the zero solar rise it gets in the
        // calculation.
        const bool ok = t.FattAssorb >= 1 && t.FattAssorb <= 3;
        v::StampaGenCr(f + "L'edificio è fuori terra e la sua superficie è " + B1 + (ok ? colore[t.FattAssorb - 1] : "") +
                       B0 + ", per cui il fattore di assorbimento è uguale a " + B1 +
                       (ok ? fattore[t.FattAssorb - 1] : "") + B0 + ".");
        vuota();
        v::StampaGenCr(f + "La stagione considerata è l'" + B1 + stagione + B0 + ".");
        vuota();
        // Shows only the air temperature that enters the exterior value for the season. In summer
        // the row further down is higher than this figure by the solar rise.
        if (t.Stagione == 1)
            v::StampaGenCr(f + "La temperatura massima dell'aria " + B1 + T("max") + B0 + " è di " + B1 +
                           fmt::format("{:.1f}°C", t.TempMax) + B0 + ".");
        else
            v::StampaGenCr(f + "La temperatura minima dell'aria " + B1 + T("min") + B0 + " è di " + B1 +
                           fmt::format("{:.1f}°C", t.TempMin) + B0 + ".");
        vuota();
        v::StampaGenCr(f + "La superficie considerata è esposta a " + B1 +
                       (t.Esposizione == 1 ? "Nord-Est" : "Sud-Ovest od orizzontali") + B0 + ".");
        vuota();
        v::Rtf_AggiungiTab(0.5f, 0);
        rigaT("La temperatura iniziale ", "0", F51(t.TempIni) + "°C");
        // Written out instead of using rigaT because the full stop is inside the bold here.
        v::StampaGenCr(f + "La temperatura esterna " + B1 + T("est") + B0 + "\t= " + B1 + F51(usate.esterna) + "°C." +
                       B0);
        rigaT("La temperatura interna ", "in", interna);
        rigaDeltaTu(false);
        vuota();
    } else {
        // No season, surface or depth is printed, since none of them affects manual values.
        v::StampaGenCr(f + "Si stanno usando dei valori " + B1 + "manuali" + B0 + ".");
        vuota();
        v::Rtf_AggiungiTab(0.5f, 0);
        rigaT("La temperatura iniziale ", "0", F51(t.TempIni) + "°C");
        rigaT("La temperatura esterna ", "est", F51(usate.esterna) + "°C");
        rigaT("La temperatura interna ", "in", interna);
        rigaDeltaTu(true);
    }
}

} // namespace ovrum
