/*
 * Turns the texts of a snow-load input mask into a TNeve record, computes the roof loads from it
 * and hands them out as labelled results or an RTF report. MostraDati and LeggiDatiForm convert
 * between record and mask, while AggiornaControlli tells which fields a shape uses. Calcola reads
 * the mask, then dispatches on the code to CalcolaDM96 or CalcolaNTC2008, which write the slots of
 * Neve.Ris and Ls. Risultati names those slots, so its switch and the routines must agree shape by
 * shape. Lengths are stored in metres under the 1996 code and in centimetres under the others.
 */
#include "modules/neve/CarNeve_Modello.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "modules/neve/Calcolocarneve.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Rtfdoc.h"

namespace neve {

const char* const CaptionNormative[3] = {"L64/DM 96", "N.T.C. - D.M. 14/09/2005", "N.T.C. - D.M. 14/01/2008"};
// Indexed by shape number minus 1; the order must match the case numbers in AggiornaControlli and
// the routine table of CalcolaDM96.
const char* const FormeDM96[8] = {"Ad una falda",
                                  "A due falde",
                                  "A più falde",
                                  "Cilindriche",
                                  "Con discontinuità di quota",
                                  "Affiancata ad una parete",
                                  "Neve sporgente",
                                  "Con protezioni paraneve ed altri ostacoli"};
const char* const FormeNTC[8] = {"Ad una falda",
                                 "A due falde",
                                 "A più falde",
                                 "Cilindriche",
                                 "In prossimità di costruzioni più alte",
                                 "Acc. contro parap. e pareti vert.",
                                 "Neve sporgente",
                                 "Con protezioni paraneve ed altri ostacoli"};
const char* const TipiNeve[5] = {"Neve fresca", "Dopo molte ore o giorni", "Dopo molte settimane",
                                 "Dopo parecchi mesi", "Umida"};
// Runs parallel to TipiNeve. The record stores the weight and not the index, and MostraDati finds
// the type again by exact comparison, so the values must stay distinct and a changed value no
// longer matches records saved with the old one.
const float PesiNeve[5] = {1000, 2000, 2500, 3500, 4000};
const char* const Esposizioni[3] = {"Battuto dai venti", "Normale", "Riparato"};

namespace {

std::string Fmt(double v, int dec)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", dec, v);
    return b;
}

// With zeroAmmesso a zero passes even below min: it stands for a length not filled in, and
// LeggiDatiForm decides later whether the shape needs it.
struct TLimiti {
    double min, max;
    bool zeroAmmesso;
};

TLimiti Limiti(TCampoNeve c, uint8_t normativa)
{
    switch (c) {
    case TCampoNeve::Quota: return {0, NormativaNeve(normativa) == TNormativaNeve::DM96 ? 5000.0 : 3000.0, true};
    case TCampoNeve::CoeffTermico: return {0.1, 2, false};
    case TCampoNeve::PeriodoRitorno: return {NormativaNeve(normativa) == TNormativaNeve::NTC2008 ? 50.0 : 200.0, 10000, false};
    case TCampoNeve::Alfa1:
    case TCampoNeve::Alfa2: return {0, 90, true};
    default: return {1, 30000, true}; // lengths in cm
    }
}

int Indice(TCampoNeve c) { return static_cast<int>(c); }

} // namespace

// The name depends on code and shape because the H field serves twice: under the 2008 code, shape
// 7 takes it as the thickness of the snow layer.
std::string NomeCampoNeve(TCampoNeve c, uint8_t normativa, int forma)
{
    switch (c) {
    case TCampoNeve::Quota: return "Altezza sul liv. mare";
    case TCampoNeve::CoeffTermico: return "Coeff. termico";
    case TCampoNeve::PeriodoRitorno: return "Periodo di ritorno";
    case TCampoNeve::Alfa1: return "Angolo (a1)";
    case TCampoNeve::Alfa2: return "Angolo (a2)";
    case TCampoNeve::H: return (NormativaNeve(normativa) == TNormativaNeve::NTC2008 && forma == 7) ? "Spessore manto (d)" : "Altezza copertura";
    case TCampoNeve::L: return "Lunghezza (L)";
    case TCampoNeve::D: return "Discontinuità";
    case TCampoNeve::B1: return "Distanza B1";
    case TCampoNeve::B2: return "Distanza B2";
    case TCampoNeve::HParapetto: return "Altezza parapetto o parete";
    default: return {};
    }
}

std::string UnitaCampoNeve(TCampoNeve c)
{
    switch (c) {
    case TCampoNeve::Quota: return "metri";
    case TCampoNeve::CoeffTermico: return "";
    case TCampoNeve::PeriodoRitorno: return "anni";
    case TCampoNeve::Alfa1:
    case TCampoNeve::Alfa2: return "gradi °";
    default: return "cm";
    }
}

// Zones run 0..3 under the 2008 code and 1..3 under the others, so 0 is a real zone in one case
// and no selection in the other. A number outside the range gives the bare word.
std::string CaptionZona(uint8_t normativa, int zona)
{
    if (NormativaNeve(normativa) == TNormativaNeve::NTC2008) {
        static const char* nomi[4] = {"Zona 1 Alpina", "Zona 1 Mediterranea", "Zona 2", "Zona 3"};
        return zona >= 0 && zona <= 3 ? nomi[zona] : "Zona";
    }
    return zona >= 1 && zona <= 3 ? "Zona " + std::to_string(zona) : "Zona";
}

std::string TestoZona(uint8_t normativa, int zona)
{
    if (NormativaNeve(normativa) == TNormativaNeve::NTC2008) {
        switch (zona) {
        case 0:
            return "Aosta, Belluno, Bergamo, Biella, Bolzano, Brescia, Como, Cuneo, Lecco, Pordenone, Sondrio, "
                   "Torino, Trento, Udine, Verbania, Vercelli, Vicenza.";
        case 1:
            return "Alessandria, Ancona, Asti, Bologna, Cremona, Forli'-Cesena, Lodi, Milano, Modena, Novara, Parma, "
                   "Pavia, Pesaro e Urbino, Piacenza, Ravenna, Reggio Emilia, Rimini, Treviso, Varese.";
        case 2:
            return "Arezzo, Ascoli Piceno, Bari, Campobasso, Chieti, Ferrara, Firenze, Foggia, Genova, Gorizia, "
                   "Imperia, Isernia, La Spezia, Lucca, Macerata, Mantova, Massa Carrara, Padova, Perugia, Pescara, "
                   "Pistoia, Prato, Rovigo, Savona, Teramo, Trieste, Venezia, Verona.";
        case 3:
            return "Agrigento, Avellino, Benevento, Brindisi, Cagliari, Caltanissetta, Carbonia-Iglesias, Caserta, "
                   "Catania, Catanzaro, Cosenza, Crotone, Enna, Frosinone, Grosseto, L'Aquila, Latina, Lecce, "
                   "Livorno, Matera, Medio Campidano, Messina, Napoli, Nuoro, Ogliastra, Olbia Tempio, Oristano, "
                   "Palermo, Pisa, Potenza, Ragusa, Reggio Calabria, Rieti, Roma, Salerno, Sassari, Siena, "
                   "Siracusa, Taranto, Terni, Trapani, Vibo Valentia, Viterbo.";
        default: return {};
        }
    }
    switch (zona) {
    case 1:
        return "Valle d'Aosta, Piemonte, Lombardia, Trentino Alto Adige,Emilia Romagna, Friuli Venezia Giulia, "
               "Veneto, Abruzzo,Molise, Marche";
    case 2:
        return "Liguria, Toscana, Umbria, Lazio, Campania (Provincie di Caserta, Benevento, Avellino), Puglia "
               "(Provincia di Foggia)";
    case 3:
        return "Campania (Provincie di Napoli e Salerno), Puglia (escluso provincia di Foggia), Basilicata, Calabria, "
               "Sardegna, Sicilia";
    default: return {};
    }
}

// Finds the zone from the colour of a map point by exact match, so a blended shade at a border
// selects nothing. The result for no match, -1 under the 2008 code and 0 otherwise, is the same
// value CambiaNormativa stores and Calcola rejects as no zone chosen.
int ZonaDaColore(uint8_t normativa, uint8_t r, uint8_t g, uint8_t b)
{
    auto is = [&](int R, int G, int B) { return r == R && g == G && b == B; };
    if (NormativaNeve(normativa) == TNormativaNeve::NTC2008) {
        if (is(0, 255, 0))
            return 0;
        if (is(0, 128, 0))
            return 1;
        if (is(255, 255, 255))
            return 2;
        if (is(255, 0, 0))
            return 3;
        return -1;
    }
    if (is(53, 201, 62))
        return 1;
    if (is(255, 255, 255))
        return 2;
    if (is(254, 0, 1))
        return 3;
    return 0;
}

// Switches on the fields that the load routine of the shape reads. LeggiDatiForm uses the same
// flags to decide whether an out-of-range value is an error, so a routine that starts reading
// another field needs it enabled here too. An unknown shape gets just the common fields.
TAbilitazioniNeve AggiornaControlli(uint8_t normativa, int forma)
{
    TAbilitazioniNeve a;
    auto on = [&](TCampoNeve c, bool v = true) { a.campo[Indice(c)] = v; };
    on(TCampoNeve::Quota);
    on(TCampoNeve::Alfa1);
    if (NormativaNeve(normativa) == TNormativaNeve::DM96) {
        switch (forma) {
        case 2: on(TCampoNeve::Alfa2); break;
        case 4: on(TCampoNeve::H), on(TCampoNeve::L); break;
        case 5:
        case 6:
            on(TCampoNeve::D), on(TCampoNeve::B1), on(TCampoNeve::B2);
            // The snow type matters here because the 1996 routines for shapes 5, 6 and 7 use the
            // weight of the snow, which the other shapes do not read.
            a.tipiNeve = true;
            if (forma == 6)
                on(TCampoNeve::Alfa1, false);
            break;
        case 7: a.tipiNeve = true; break;
        case 8: on(TCampoNeve::L); break;
        default: break;
        }
        return a;
    }
    on(TCampoNeve::CoeffTermico);
    on(TCampoNeve::PeriodoRitorno);
    a.periodoSoloLettura = NormativaNeve(normativa) == TNormativaNeve::NTC2008;
    switch (forma) {
    case 2:
    case 3: on(TCampoNeve::Alfa2); break;
    case 4: on(TCampoNeve::H), on(TCampoNeve::L); break;
    case 5:
        on(TCampoNeve::D), on(TCampoNeve::B1), on(TCampoNeve::B2);
        // Under the 2008 code the type is not offered: LeggiDatiForm stores a fixed weight and the
        // drift computation passes its own.
        a.tipiNeve = NormativaNeve(normativa) == TNormativaNeve::NTC2005;
        break;
    case 6:
        on(TCampoNeve::Alfa1, false);
        on(TCampoNeve::HParapetto);
        a.tipiNeve = NormativaNeve(normativa) == TNormativaNeve::NTC2005;
        break;
    case 7:
        if (NormativaNeve(normativa) == TNormativaNeve::NTC2008) {
            on(TCampoNeve::H);
            a.descrizioneH = "Spessore manto (d)";
        } else {
            a.tipiNeve = true;
        }
        break;
    case 8: on(TCampoNeve::L); break;
    default: break;
    }
    // Shapes 1 and 2 are the branches of CalcolaNTC2008 that read NeveImpedita.
    a.neveImpedita = NormativaNeve(normativa) == TNormativaNeve::NTC2008 && (forma == 1 || forma == 2);
    return a;
}

// ---------------------------------------------------------------------------

TCalcolatoreNeve::TCalcolatoreNeve() { NuovoDati(); }

// Leaves Modificato alone, so a caller that replaces the data must set it, as Apri does.
void TCalcolatoreNeve::NuovoDati()
{
    NuoviDatiNeve(Neve);
    NomeFileNeve = "Nuovo.nev";
    Calcolato = false;
}

void TCalcolatoreNeve::CambiaNormativa(int normativa)
{
    normativa = std::clamp(normativa, 1, 3);
    Neve.Normativa = static_cast<uint8_t>(normativa);
    // The zone is dropped on a change of code because the same number means another area: 0 is
    // Zona 1 Alpina in the 2008 code but no selection elsewhere. Calcola then asks for a new
    // choice.
    Neve.Zona = NormativaNeve(normativa) == TNormativaNeve::NTC2008 ? -1 : 0;
    Modificato = true;
}

// Inverse of LeggiDatiForm: it formats the record for the mask without changing it. The shape
// comes from the field of the current code, as the two numberings are stored apart.
TMascheraNeve TCalcolatoreNeve::MostraDati() const
{
    TMascheraNeve m;
    const TNeve& n = Neve;
    m.Normativa = n.Normativa;
    m.Forma = NormativaNeve(n.Normativa) == TNormativaNeve::DM96 ? n.TipoCopertura : n.TipoCoperturaNTC;
    m.Esposizione = n.Esposizione;
    m.NeveImpedita = n.NeveImpedita != 0;
    m.TipoNeve = 0;
    // A weight that is in none of the entries, such as the 3000 stored for the 2008 code, leaves
    // type 0.
    for (int i = 0; i < 5; ++i)
        if (PesiNeve[i] == n.PesoNeve)
            m.TipoNeve = i;
    const double k = NormativaNeve(n.Normativa) == TNormativaNeve::DM96 ? 100.0 : 1.0; // the 1996 record holds metres
    m.T(TCampoNeve::Quota) = Fmt(n.Quota, 2);
    m.T(TCampoNeve::CoeffTermico) = Fmt(n.CoeffTermico, 2);
    // The 2008 code shows 50 whatever the record holds, in keeping with its read-only field.
    m.T(TCampoNeve::PeriodoRitorno) = std::to_string(NormativaNeve(n.Normativa) == TNormativaNeve::NTC2008 ? 50 : n.PeriodoRitorno);
    m.T(TCampoNeve::Alfa1) = Fmt(n.Alfa1, 2);
    m.T(TCampoNeve::Alfa2) = Fmt(n.Alfa2, 2);
    m.T(TCampoNeve::H) = Fmt(n.H * k, 2);
    m.T(TCampoNeve::L) = Fmt(n.L * k, 2);
    m.T(TCampoNeve::D) = Fmt(n.D * k, 2);
    m.T(TCampoNeve::B1) = Fmt(n.B1 * k, 2);
    m.T(TCampoNeve::B2) = Fmt(n.B2 * k, 2);
    // The parapet height takes no factor k, since LeggiDatiForm stores it in centimetres under
    // each code.
    m.T(TCampoNeve::HParapetto) = Fmt(n.HParapetto, 2);
    return m;
}

// Copies the mask into Neve field by field and returns one message for each problem. Good fields
// are stored even when others fail, and a rejected field keeps its former value, so the record may
// mix old and new data: compute loads only when NumErrori is 0. The zone is not part of the mask
// and stays as it was.
std::vector<std::string> TCalcolatoreNeve::LeggiDatiForm(const TMascheraNeve& m)
{
    std::vector<std::string> errori;
    TNeve& n = Neve;
    n.Normativa = static_cast<uint8_t>(std::clamp(m.Normativa, 1, 3));
    const int forma = std::clamp(m.Forma, 1, 8);
    const auto abil = AggiornaControlli(n.Normativa, forma);
    const bool dm96 = NormativaNeve(n.Normativa) == TNormativaNeve::DM96;
    const double k = dm96 ? 100.0 : 1.0;
    // The order must follow TCampoNeve, whose value is the index. The null slot is the return
    // period, an integer in the record; the loop handles it and continues before the pointer is
    // used.
    float* campi[NumCampiNeve] = {&n.Quota, &n.CoeffTermico, nullptr, &n.Alfa1, &n.Alfa2, &n.H,
                                  &n.L,     &n.D,            &n.B1,   &n.B2,    &n.HParapetto};
    for (int i = 0; i < NumCampiNeve; ++i) {
        const auto c = static_cast<TCampoNeve>(i);
        const std::string nome = NomeCampoNeve(c, n.Normativa, forma);
        const TLimiti lim = Limiti(c, n.Normativa);
        // Works on a copy so that the messages can quote the text as typed. The comma is accepted
        // as decimal sign: \"12,5\" reads as 12.5.
        std::string t = m.Testi[i];
        std::replace(t.begin(), t.end(), ',', '.');
        char* fine = nullptr;
        const double v = t.empty() ? 0.0 : std::strtod(t.c_str(), &fine);
        // An empty text counts as 0. Trailing characters, as in \"12m\", a lone blank, and the
        // \"inf\" and \"nan\" that strtod accepts are all refused. This test applies even to
        // fields the shape does not use.
        const bool numero = t.empty() || (fine && *fine == '\0' && std::isfinite(v));
        // The lower limit gets a decimal only when it is not whole: \"da 0.1 a 2\" for the thermal
        // coefficient, \"da 1 a 30000, oppure 0\" for a length.
        const std::string ammessi = "da " + Fmt(lim.min, lim.min == std::floor(lim.min) ? 0 : 1) + " a " +
                                    Fmt(lim.max, 0) + (lim.zeroAmmesso && lim.min > 0 ? ", oppure 0" : "");
        if (!numero) {
            errori.push_back("Il campo «" + nome + "» richiede un numero (" + ammessi + "): «" + m.Testi[i] +
                             "» non è valido.");
            continue;
        }
        if (!(lim.zeroAmmesso && v == 0) && (v < lim.min || v > lim.max)) {
            // A field the shape does not use is not held against the input.
            if (!abil.campo[i] && !(c == TCampoNeve::PeriodoRitorno && !dm96))
                continue;
            errori.push_back("Il campo «" + nome + "» accetta valori " + ammessi + ": " + m.Testi[i] +
                             " non è ammesso.");
            continue;
        }
        if (c == TCampoNeve::PeriodoRitorno) {
            n.PeriodoRitorno = static_cast<int32_t>(std::lround(v));
            continue;
        }
        // Relies on H to B2 being consecutive in TCampoNeve. Under the 1996 code 350 cm is stored
        // as 3.5 m; the parapet height lies outside the range and is stored as typed.
        const bool lunghezza = i >= Indice(TCampoNeve::H) && i <= Indice(TCampoNeve::B2);
        *campi[i] = static_cast<float>(lunghezza ? v / k : v);
    }
    n.Esposizione = static_cast<uint8_t>(std::clamp(m.Esposizione, 1, 3));
    if (dm96) {
        n.TipoCopertura = forma;
        n.PesoNeve = PesiNeve[std::clamp(m.TipoNeve, 0, 4)];
    } else {
        n.TipoCoperturaNTC = static_cast<uint8_t>(forma);
        // CalcolaNTC2008 does not read this weight, so the 3000 has no effect on its loads.
        n.PesoNeve = NormativaNeve(n.Normativa) == TNormativaNeve::NTC2005 ? PesiNeve[std::clamp(m.TipoNeve, 0, 4)] : 3000.0f;
        if (NormativaNeve(n.Normativa) == TNormativaNeve::NTC2008)
            n.NeveImpedita = m.NeveImpedita ? 1 : 0;
    }
    // From here on NumErrori must grow together with the list, as Calcola tests the counter and
    // prints the messages.
    NumErrori = static_cast<int>(errori.size());
    // Fields a shape needs may not be left at zero.
    auto richiesto = [&](TCampoNeve c, float v) {
        // Tests the stored value and not the text: a field just refused gets this second message
        // only if the record still held 0.
        if (v == 0) {
            ++NumErrori;
            errori.push_back("Il campo «" + NomeCampoNeve(c, n.Normativa, forma) + "» è richiesto per la copertura \"" +
                             (dm96 ? FormeDM96 : FormeNTC)[forma - 1] + "\".");
        }
    };
    switch (forma) {
    case 4: richiesto(TCampoNeve::H, n.H), richiesto(TCampoNeve::L, n.L); break;
    case 5: richiesto(TCampoNeve::B1, n.B1), richiesto(TCampoNeve::B2, n.B2), richiesto(TCampoNeve::D, n.D); break;
    case 6:
        if (dm96)
            richiesto(TCampoNeve::D, n.D);
        else
            richiesto(TCampoNeve::HParapetto, n.HParapetto);
        break;
    case 8: richiesto(TCampoNeve::L, n.L); break;
    default: break;
    }
    return errori;
}

// Returns a message for the user, or nullopt once the loads are in Neve. The code comes from the
// mask but the zone from the record, so the zone must be chosen beforehand.
std::optional<std::string> TCalcolatoreNeve::Calcola(const TMascheraNeve& m)
{
    const int cod = std::clamp(m.Normativa, 1, 3);
    if (cod == 2) {
        // No loads of this code are computed yet: the values of another
        // code or of earlier data must not stay on screen as its results.
        LeggiDatiForm(m);
        for (float& r : Neve.Ris)
            r = 0;
        Neve.Ls = 0;
        Calcolato = false;
        return std::string(MsgNeve2005NonDisponibile);
    }
    // Checked before the mask is read, so that a missing zone leaves the record untouched.
    if ((cod != 3 && Neve.Zona == 0) || (cod == 3 && Neve.Zona < 0) || (cod != 3 && Neve.Zona > 3))
        return std::string("Selezionare una zona nella cartina!");
    const auto errori = LeggiDatiForm(m);
    Calcolato = true;
    if (NumErrori != 0) {
        std::string s = "Riempire tutti i campi richiesti!";
        for (const auto& e : errori)
            s += "\n" + e;
        return s;
    }
    // Ris is not cleared first, and slots a shape does not write keep values of earlier runs.
    // Risultati reads only slots its shape has written; a new shape must write each slot it
    // reports.
    if (NormativaNeve(Neve.Normativa) == TNormativaNeve::DM96)
        CalcolaDM96();
    else if (NormativaNeve(Neve.Normativa) == TNormativaNeve::NTC2008)
        CalcolaNTC2008();
    return std::nullopt;
}

namespace {

// The 1996 coefficients by number.
double Mu96(int k, float a)
{
    switch (k) {
    case 1: return CalcCoeff1(a);
    case 2: return CalcCoeff2(a);
    case 3: return CalcCoeff3(a);
    default: return CalcCoeff4(a);
    }
}
float F(double v) { return static_cast<float>(v); }
// The 1996 zone numbers 1..3 pick the rows with the same index in the table of CalcQsk_dm08; a
// zone outside that table gives a load of 0.
double Qsk96(const TNeve& n) { return CalcQsk_dm08(n.Zona, n.Quota); }
// The value at the far end of a drift that the lower roof cuts short:
// linear from the step to the drift length.
double Estremo(double muPicco, double ls, double b2)
{
    // A roof at least as long as the drift ends on the undisturbed coefficient.
    if (b2 >= ls)
        return 0.8;
    // A peak of 2.0 with ls = 10 and b2 = 4 gives 0.8 + 1.2 · 6 / 10 = 1.52; at b2 = 0 the result
    // is the peak itself.
    return 0.8 + (muPicco - 0.8) * (ls - b2) / ls;
}

} // namespace

void CalcolaDM96Falda(TNeve& n)
{
    const double qsk = Qsk96(n);
    // Slot 3 is the full load, slots 0 and 4 half of it. In zone 2 at 100 m, qsk is 100, so a 20°
    // slope gets 80 and 40 daN/m².
    n.Ris[3] = F(Mu96(1, n.Alfa1) * qsk);
    n.Ris[0] = n.Ris[4] = F(0.5 * Mu96(1, n.Alfa1) * qsk);
}

void CalcolaDM96DueFalde(TNeve& n)
{
    const double qsk = Qsk96(n);
    // Slots 0..2 belong to slope a1 and 3..5 to slope a2; Risultati pairs slot i with slot i + 3
    // as one load case.
    n.Ris[0] = F(Mu96(2, n.Alfa1) * qsk);
    n.Ris[1] = F(0.5 * Mu96(1, n.Alfa1) * qsk);
    n.Ris[2] = F(Mu96(4, n.Alfa1) * qsk);
    n.Ris[3] = F(Mu96(4, n.Alfa2) * qsk);
    n.Ris[4] = F(Mu96(2, n.Alfa2) * qsk);
    n.Ris[5] = F(0.5 * Mu96(1, n.Alfa2) * qsk);
}

void CalcolaDM96PiuFalde(TNeve& n)
{
    const double qsk = Qsk96(n);
    n.Ris[0] = F(Mu96(1, n.Alfa1) * qsk);
    n.Ris[3] = F(Mu96(3, n.Alfa1) * qsk);
}

void CalcolaDM96Cilindrica(TNeve& n)
{
    const double qsk = Qsk96(n);
    if (n.Alfa1 <= 60) {
        n.Ris[0] = F(0.8 * qsk);
        // H and L are both in metres and only their ratio counts: H = 3 and L = 20 give 1.7. The
        // result is capped at 2, and a zero L falls back to 0.2 instead of dividing.
        const double m = n.L > 0 ? 10 * n.H / n.L + 0.2 : 0.2;
        n.Ris[3] = F(m < 2 ? m * qsk : 2 * qsk);
        n.Ris[1] = 0.5f * n.Ris[3];
    } else {
        n.Ris[0] = n.Ris[1] = n.Ris[3] = 0;
    }
}

void CalcolaDM96Discontinuita(TNeve& n)
{
    // Dividing by 9.806 brings the weight from N/m³ to a scale where D · g compares with qsk: 2000
    // becomes about 204.
    const double qsk = Qsk96(n), g = n.PesoNeve / 9.806;
    const double ls = std::clamp(2.0 * n.D, 5.0, 15.0);
    // Sliding from the upper roof counts only above 15°, as half the largest of the three
    // coefficients. At 20° they are 0.93, 1.33 and 0.40, so mus is about 0.67.
    const double mus =
        n.Alfa1 <= 15 ? 0 : 0.5 * std::max({Mu96(4, n.Alfa1), Mu96(2, n.Alfa1), 0.5 * Mu96(1, n.Alfa1)});
    double muw = n.D > 0 ? (n.B1 + n.B2) / (2 * n.D) : 0;
    if (qsk > 0)
        muw = std::min(muw, n.D * g / qsk);
    // The clamp comes last, so the floor of 0.8 holds even where the step is too low to retain
    // that much snow. With D = 2, B1 = 10, B2 = 6, weight 2000 and qsk = 150, the ratio 4 is cut
    // to 2.72 and then to 2.5.
    muw = std::clamp(muw, 0.8, 2.5);
    n.Ris[0] = F(qsk * (mus + muw));
    n.Ris[3] = F(qsk * Estremo(mus + muw, ls, n.B2));
    n.Ls = F(ls);
}

// The step computation without the part that slides from an upper roof: D is the height of the
// wall, B2 the length of the roof before it, and the peak is capped at 2.0.
void CalcolaDM96Parete(TNeve& n)
{
    const double qsk = Qsk96(n), g = n.PesoNeve / 9.806;
    const double ls = std::clamp(2.0 * n.D, 5.0, 15.0);
    const double m6 = qsk > 0 ? std::clamp(n.D * g / qsk, 0.8, 2.0) : 0.8;
    n.Ris[0] = F(qsk * m6);
    n.Ris[3] = F(qsk * Estremo(m6, ls, n.B2));
    n.Ls = F(ls);
}

void CalcolaDM96Sporgente(TNeve& n)
{
    const double qsk = Qsk96(n), g = n.PesoNeve / 9.806;
    const double m = Mu96(1, n.Alfa1);
    // The square of the roof load over the snow weight: 80 daN/m² with weight 2000 gives 6400 /
    // 204 ≈ 31.4 daN/m. The weight must not be 0; LeggiDatiForm takes it from PesiNeve, which has
    // no zero.
    n.Ris[0] = F(qsk * qsk * m * m / g);
}

void CalcolaDM96Paraneve(TNeve& n)
{
    // The component of the load along the slope, gathered over L in metres: at 30°, with qsk = 100
    // and L = 10, it is 0.8 · 100 · 10 · 0.5 = 400 daN/m.
    n.Ris[0] = F(Mu96(1, n.Alfa1) * Qsk96(n) * n.L * std::sin(n.Alfa1 * M_PI / 180));
}

void TCalcolatoreNeve::CalcolaDM96()
{
    // The position in the table is the shape number minus 1. A number outside 1..8 computes
    // nothing and leaves Ris as it was.
    static void (*const routine[8])(TNeve&) = {CalcolaDM96Falda,       CalcolaDM96DueFalde,     CalcolaDM96PiuFalde,
                                                CalcolaDM96Cilindrica,  CalcolaDM96Discontinuita, CalcolaDM96Parete,
                                                CalcolaDM96Sporgente,   CalcolaDM96Paraneve};
    if (Neve.TipoCopertura >= 1 && Neve.TipoCopertura <= 8)
        routine[Neve.TipoCopertura - 1](Neve);
}

// Computes the loads from the record alone. Lengths are in centimetres here: some helpers take
// them so, others want metres, hence the divisions by 100 at some calls and not at others.
void TCalcolatoreNeve::CalcolaNTC2008()
{
    TNeve& n = Neve;
    const double qsk = CalcQsk_dm08(n.Zona, n.Quota);
    const double ce = CoeffEsposizioneDM2008(n.Esposizione);
    const double ct = n.CoeffTermico;
    auto q = [&](double mu) { return static_cast<float>(ce * qsk * mu * ct); };
    const double m1a = CoeffForma1(n.Alfa1), m1b = CoeffForma1(n.Alfa2);
    switch (n.TipoCoperturaNTC) {
    // Where snow cannot slide off, the slope no longer reduces the load: a 50° roof takes 0.8
    // instead of 0.27.
    case 1: n.Ris[3] = q(n.NeveImpedita ? 0.8 : m1a); break;
    case 2:
        if (n.NeveImpedita) {
            // The same three cases with both slopes at 0.8; slots 1 and 5 are the halved slopes of
            // cases II and III.
            n.Ris[0] = n.Ris[2] = n.Ris[3] = n.Ris[4] = q(0.8);
            n.Ris[1] = n.Ris[5] = q(0.4);
        } else {
            n.Ris[0] = q(m1a), n.Ris[3] = q(m1b); // case I
            n.Ris[1] = q(0.5 * m1a), n.Ris[4] = q(m1b); // case II
            n.Ris[2] = q(m1a), n.Ris[5] = q(0.5 * m1b); // case III
        }
        break;
    case 3:
        n.Ris[0] = n.Ris[1] = n.Ris[2] = q(m1a);
        n.Ris[3] = n.Ris[4] = n.Ris[5] = q(m1b);
        // The valley uses the mean of the two angles: 20° and 40° give 30° and so a coefficient of
        // 1.6.
        n.Ris[6] = q(CoeffForma2((n.Alfa1 + n.Alfa2) / 2));
        break;
    case 4: {
        const double m3 = CoeffForma4(n.Alfa1, n.H, n.L);
        n.Ris[3] = q(CoeffForma3());
        n.Ris[0] = q(0.5 * m3);
        n.Ris[4] = q(m3);
        break;
    }
    case 5: {
        const double ls = LunghezzaAccumulo(n.D / 100.0);
        n.Ls = static_cast<float>(ls);
        float mus = 0, muw = 0;
        // D, B1 and B2 go in as centimetres, as CoeffForma6 converts them itself, while
        // LunghezzaAccumulo above needs metres. The two parts mus and muw are not used further.
        const double mu2 = CoeffForma6(static_cast<uint8_t>(n.Zona), n.Quota, n.Alfa1, n.B1, n.B2, n.D, 2000, mus, muw);
        double mu1 = CoeffForma5();
        const double b2 = n.B2 / 100.0;
        // The drift falls linearly from μ2 at the step to μ1 at ls; a lower
        // roof shorter than ls ends inside the drift.
        if (ls > b2)
            mu1 += (mu2 - mu1) * (ls - b2) / ls;
        // Load at the far end of the lower roof. A step of 300 cm gives ls = 6 m; with μ2 = 2.0
        // and a roof of 4 m, the coefficient is 0.8 + 1.2 · 2 / 6 = 1.2.
        n.Ris[3] = n.Ris[4] = q(mu1);
        n.Ris[0] = q(mu2);
        break;
    }
    case 6:
        n.Ls = static_cast<float>(LunghezzaAccumulo(n.HParapetto / 100.0));
        // Slot 3 holds the drift at the wall and slot 0 the uniform load, the reverse of shape 5;
        // the labels in Risultati swap accordingly.
        n.Ris[3] = q(CoeffForma8_DM_08(static_cast<uint8_t>(n.Zona), n.Quota, n.HParapetto));
        n.Ris[4] = n.Ris[0] = q(CoeffForma7());
        break;
    // H is the thickness of the layer here and not a roof height, as NomeCampoNeve labels it.
    case 7: n.Ris[0] = static_cast<float>(CaricoNeveSporgente_DM08(ce, ct, qsk, n.Alfa1, n.Quota, n.H / 100.0)); break;
    case 8: n.Ris[0] = static_cast<float>(CaricoNeveOstacoli_DM2008(ce, ct, qsk, n.Alfa1, n.Quota, n.L / 100.0)); break;
    default: break;
    }
}

// Names the slots of the record without computing anew, so it shows what the last computation or
// the loaded file left there. The unit text matters beyond display: RelDiCalcNeve picks the number
// of decimals by it.
std::vector<TCalcolatoreNeve::TRisultato> TCalcolatoreNeve::Risultati() const
{
    const TNeve& n = Neve;
    const std::string q = "daN/m²", l = "daN/m";
    if (NormativaNeve(n.Normativa) == TNormativaNeve::NTC2005)
        return {};
    const int forma = NormativaNeve(n.Normativa) == TNormativaNeve::DM96 ? n.TipoCopertura : n.TipoCoperturaNTC;
    switch (forma) {
    case 1:
        if (NormativaNeve(n.Normativa) == TNormativaNeve::DM96)
            return {{"Falda", n.Ris[3], q}, {"Falda, metà (caso 2)", n.Ris[0], q}};
        return {{"Falda", n.Ris[3], q}};
    case 2:
        return {{"Caso I, falda a1", n.Ris[0], q},  {"Caso I, falda a2", n.Ris[3], q},
                {"Caso II, falda a1", n.Ris[1], q}, {"Caso II, falda a2", n.Ris[4], q},
                {"Caso III, falda a1", n.Ris[2], q}, {"Caso III, falda a2", n.Ris[5], q}};
    case 3:
        if (NormativaNeve(n.Normativa) == TNormativaNeve::DM96)
            return {{"Falde", n.Ris[0], q}, {"Compluvio", n.Ris[3], q}};
        return {{"Falde a1", n.Ris[0], q}, {"Falde a2", n.Ris[3], q}, {"Compluvio", n.Ris[6], q}};
    case 4:
        if (NormativaNeve(n.Normativa) == TNormativaNeve::DM96)
            return {{"Uniforme", n.Ris[0], q}, {"Accumulo, massimo", n.Ris[3], q}, {"Accumulo, metà", n.Ris[1], q}};
        return {{"Caso I, uniforme", n.Ris[3], q}, {"Caso II, lato meno caricato", n.Ris[0], q},
                {"Caso II, lato più caricato", n.Ris[4], q}};
    case 5:
    case 6:
        // Only the 2008 wall case takes the second pair of labels; shape 5 and the 1996 wall case
        // have the peak in slot 0 and the far end in slot 3.
        return {{NormativaNeve(n.Normativa) == TNormativaNeve::DM96 || forma == 5 ? "Accumulo contro il gradino" : "Uniforme", n.Ris[0], q},
                {forma == 5 || NormativaNeve(n.Normativa) == TNormativaNeve::DM96 ? "Estremità della copertura inferiore" : "Accumulo contro la parete",
                 n.Ris[3], q},
                {"Lunghezza di accumulo ls", n.Ls, "m"}};
    case 7: return {{"Neve sporgente", n.Ris[0], l}};
    case 8: return {{"Carico sulle protezioni paraneve", n.Ris[0], l}};
    default: return {};
    }
}

std::optional<std::string> TCalcolatoreNeve::Apri(const std::filesystem::path& file)
{
    try {
        LeggiFileNeve(file, Neve);
    } catch (const std::exception& e) {
        // Replaces the whole record and the file name, so that nothing of a partly read file stays
        // in use.
        NuovoDati();
        Modificato = false;
        return std::string(e.what()) + " Sono stati caricati i dati predefiniti.";
    }
    NomeFileNeve = file;
    Modificato = false;
    return std::nullopt;
}

void TCalcolatoreNeve::Salva(const std::filesystem::path& file)
{
    // If the writing throws, the next two lines are skipped and the data keep their old name and
    // modified state.
    SalvaFileNeve(file, Neve);
    NomeFileNeve = file;
    Modificato = false;
}

std::filesystem::path TCalcolatoreNeve::Relazione() const
{
    // Appends to the full name, so \"casa.nev\" gives \"casa.nev.rtf\" in the same folder.
    const std::filesystem::path rtf = NomeFileNeve.string() + ".rtf";
    if (!vantor::Rtf_OpenDoc(rtf.string(), "", "", 2, 2, 2, 2, true, false, 0, 0, 0, 1, "             ", false,
                             false))
        throw vantor::EErroreIO("Impossibile creare la relazione \"" + rtf.string() + "\".");
    // The report is written into the document just opened, so this call must stay between opening
    // and closing.
    RelDiCalcNeve(Neve);
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    return rtf;
}

// Needs an open RTF document. StampaCharSize and StampaBold are shared settings that act on the
// lines printed after them, so each change must come before its text.
void RelDiCalcNeve(const TNeve& n)
{
    using namespace vantor;
    // Code and shape are brought into range before they index the caption tables, as a record may
    // come from a file and not from the mask.
    const uint8_t cod = n.Normativa < 1 ? 1 : (n.Normativa > 3 ? 3 : n.Normativa);
    const int forma = cod == 1 ? n.TipoCopertura : n.TipoCoperturaNTC;
    StampaCharSize = 14;
    StampaBold = true;
    StampaCr("Calcolo del carico neve");
    StampaCharSize = 10;
    StampaBold = false;
    StampaCr("Normativa: " + std::string(CaptionNormative[cod - 1]));
    StampaCr("Zona: " + CaptionZona(cod, n.Zona));
    StampaCr("Altitudine del sito (as): " + Fmt(n.Quota, 0) + " m");
    // The ground load is computed again from zone and altitude, whereas the roof loads below are
    // the stored ones: run Calcola first if the inputs have changed.
    const double qsk = CalcQsk_dm08(n.Zona, n.Quota);
    StampaCr("Valore caratteristico del carico neve al suolo (qsk): " + Fmt(qsk, 1) + " daN/m²");
    if (cod != 1) {
        StampaCr("Coefficiente di esposizione (CE): " + Fmt(CoeffEsposizioneDM2008(n.Esposizione), 2) + " (" +
                 Esposizioni[std::clamp(int(n.Esposizione), 1, 3) - 1] + ")");
        StampaCr("Coefficiente termico (Ct): " + Fmt(n.CoeffTermico, 2));
    }
    const int f = forma < 1 ? 1 : (forma > 8 ? 8 : forma);
    StampaCr("Copertura: " + std::string((cod == 1 ? FormeDM96 : FormeNTC)[f - 1]));
    StampaCr("Angoli delle falde: a1 = " + Fmt(n.Alfa1, 1) + "°, a2 = " + Fmt(n.Alfa2, 1) + "°");
    StampaCr();
    StampaBold = true;
    StampaCr("Carichi risultanti (qs = μi · qsk · CE · Ct)");
    StampaBold = false;
    // A temporary calculator holding a copy of the record lends its Risultati, so that report and
    // screen share the same labels and slots.
    TCalcolatoreNeve c;
    c.Neve = n;
    for (const auto& r : c.Risultati())
        StampaCr(r.nome + ": " + Fmt(r.valore, r.unita == "m" ? 2 : 1) + " " + r.unita);
}

} // namespace neve
