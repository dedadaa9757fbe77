// The TBS beam line: its data from the typologies, its file by release,
// the stirrups laid between the supports and the design steps.
#include "modules/prem/TTBS2_class.h"

#include <algorithm>
#include <cmath>

#include "platform/vantor/Errori.h"

namespace prem {

namespace {

// The newest stream release this code knows: Inizializza gives it to a fresh object, and
// StreamLegge refuses a file with a higher number.
constexpr int32_t ReleaseTbs2Corrente = 18;

int Arrotonda(double v)
{
    // Halves to the even neighbour.
    const double r = std::nearbyint(v);
    // Tested before the cast, because converting a double outside the int range is undefined. The
    // condition is negated so that NaN, which fails both comparisons, also throws.
    if (!(r > -2147483648.0 && r < 2147483647.0))
        throw vantor::EIntOverflow("arrotondamento di " + std::to_string(v));
    return static_cast<int>(r);
}

uint8_t PiuDue(uint8_t fi)
{
    // 253 is the last diameter that still fits after the step (255); from 254 the uint8_t would
    // wrap round to 0.
    if (fi > 253)
        throw vantor::ERangeError("diametro oltre 255 mm");
    return static_cast<uint8_t>(fi + 2);
}

} // namespace

TTBS2_CL::TTBS2_CL() : TTPREM_CL(false, false) { Inizializza(false, false); }

// Resets the whole object. The base class goes first because P_NumCampate is read further down,
// and the typologies must be filled before AggiornaGeo copies bars from them.
void TTBS2_CL::Inizializza(bool generaEsempio, bool generaSollRnd)
{
    TTPREM_CL::Inizializza(generaEsempio, generaSollRnd);
    quarnet::SteelPackNomeFile = NomeFileTbs2Predefinito;
    ReleaseFileTBS2 = ReleaseTbs2Corrente;
    MatCLS = quarnet::Def_Concrete(4, 2400, "", 1.0f, 1.5f, 26, 21);
    DG.Clear();
    DG.UmiditaRel = 20, DG.COMOG = 15;
    DG.PassOtt = true, DG.EffRitiro = true, DG.EffViscosita = true, DG.VeConnessioni = true, DG.CrossQuimbra = false;
    DG.dPrimaStaffa = 50;
    DG.Gm0_Steel = 1.05f, DG.Gm1_Steel = 1.05f, DG.Gm2_Steel = 1.25f, DG.BetaCorrenti = 1.0f, DG.BetaPuntone = 1.0f;
    Tipi.Clear();
    // A typology's index is not its TBS number: 0 holds the TBS3 defaults, 1 those of TBS1 and 2
    // those of TBS2.
    Tipi.Params[0].DefaultTbs3();
    Tipi.Params[1].DefaultTbs1();
    Tipi.Params[2].DefaultTbs2();
    Vett_IdParam.resize(P_NumCampate());
    // Spans 0 to 4 take the typology with their own index and later spans share typology 4, so
    // span 6 gets 4. The vector must have one entry per span here, since AggiornaGeo throws on a
    // different size.
    for (std::size_t i = 0; i < Vett_IdParam.size(); ++i)
        Vett_IdParam[i] = static_cast<int32_t>(std::min<std::size_t>(i, 4));
    AggiornaGeo();
}

// Checks both indices in turn: the span against the chosen typologies, then the stored typology
// against the ten slots. The reference points into Tipi, so it follows later changes there.
const TTBS2_Parametri& TTBS2_CL::Tipologia(int numCamp) const
{
    if (numCamp < 0 || numCamp >= static_cast<int>(Vett_IdParam.size()))
        throw vantor::ERangeError("campata " + std::to_string(numCamp) + " della trave TBS");
    const int32_t t = Vett_IdParam[static_cast<std::size_t>(numCamp)];
    if (t < 0 || t > 9)
        throw vantor::ERangeError("tipologia " + std::to_string(t) + " della trave TBS");
    return Tipi.Params[static_cast<std::size_t>(t)];
}

TTBS2_Geometria& TTBS2_CL::Geometria(int numCamp)
{
    if (numCamp < 0 || numCamp >= static_cast<int>(Geo.size()))
        throw vantor::ERangeError("campata " + std::to_string(numCamp) + " della trave TBS");
    return Geo[static_cast<std::size_t>(numCamp)];
}

// Dropping const is harmless here: the other overload only checks the range and returns the
// element, which goes back to the caller as const.
const TTBS2_Geometria& TTBS2_CL::Geometria(int numCamp) const
{
    return const_cast<TTBS2_CL*>(this)->Geometria(numCamp);
}

// True when the zone ZD_Appoggi does not begin at section 0, so that at least one section lies
// before it. The span counts from 0 here and gets 1 added for the base class's getters.
bool TTBS2_CL::TrattoAppoggioSx(int numCamp) const
{
    return IdSezInizio(numCamp + 1, TTPREM_Campata_ZonaDati::ZD_Appoggi, 0) > 0;
}

// The mirror of the left end: the zone must stop before the last section, whose index is NumSez()
// - 1.
bool TTBS2_CL::TrattoAppoggioDx(int numCamp) const
{
    return IdSezFine(numCamp + 1, TTPREM_Campata_ZonaDati::ZD_Appoggi, 0) < Campata(numCamp + 1).NumSez() - 1;
}

// Leaves one blank result per span in both phases, so the result vectors again match the span
// count.
void TTBS2_CL::AzzeraVerifiche()
{
    VF1.Clear();
    VF1.Camp.assign(P_NumCampate(), TTBS2_Result_F1{});
    VF2.Clear();
    VF2.Camp.assign(P_NumCampate(), TTBS2_Result_F2{});
}

// Brings every span back to the bars of its typology: whatever the design steps had changed is
// lost, and so are the results. It sizes Geo and the results itself but expects Vett_IdParam to be
// sized by the caller.
void TTBS2_CL::AggiornaGeo()
{
    AzzeraVerifiche();
    Geo.resize(P_NumCampate());
    if (Vett_IdParam.size() != Geo.size())
        throw vantor::ERangeError("tipologie delle campate della trave TBS");
    for (std::size_t i = 0; i < Geo.size(); ++i)
        AggiornaTipologia(static_cast<int>(i), Vett_IdParam[i]);
}

void TTBS2_CL::AggiornaTipologia(int numCamp, int numTip)
{
    if (numTip < 0 || numTip > 9)
        throw vantor::ERangeError("tipologia " + std::to_string(numTip) + " della trave TBS");
    TTBS2_Geometria& g = Geometria(numCamp);
    if (numCamp >= static_cast<int>(Vett_IdParam.size()))
        throw vantor::ERangeError("campata " + std::to_string(numCamp) + " della trave TBS");
    // Stored before the bars are set, because CalcolaDefaultStaffeAppoggio below finds the
    // typology again through this entry.
    Vett_IdParam[static_cast<std::size_t>(numCamp)] = numTip;
    const TTBS2_Parametri& t = Tipi.Params[static_cast<std::size_t>(numTip)];
    const float H = Get_HsezCampata(numCamp + 1), B = Get_BsezCampata(numCamp + 1);
    g.Sup_Fi = t.Sup_FiMin, g.Sup_Num = t.Sup_NumDef, g.Sup_Spezzato = false;
    g.Inf_Fi = t.Inf_FiMin, g.Inf_Num = t.Inf_NumDef;
    g.Staf_c_Fi = std::max<uint8_t>(6, t.Staf_FiDef);
    g.Staf_c_Step = t.Staf_c_StepDef;
    g.Staf_Fi = std::max<uint8_t>(6, t.Staf_FiDef);
    // Must follow the chords and the running stirrups: the support pitch is limited by their
    // diameters, and the count of running stirrups divides by Staf_c_Step.
    CalcolaDefaultStaffeAppoggio(numCamp, true);
    g.Ret_Num = t.Ret_NumDef;
    g.Ret_NumVDim = 2;
    g.Ret_Fi = t.Ret_FiMin;
    g.Ret_H = (t.TipoTBS == 0 || t.TipoTBS == 2) ? H - t.CopriSup - t.SpessPiastra : H - t.CopriSup - t.SpessFondo;
    g.Ret_B = B - 2.0f * t.CopriLat;
    g.Ret_Step = t.Ret_StepDef;
    g.Ret_Raddoppio = false;
    // Bottom and support bars together at least two and even in number.
    g.App_Num = std::max(0, 2 - g.Inf_Num);
    // With 3 bottom bars the first line gives 0 support bars, and the odd total adds one, making
    // 4; with 1 bottom bar it gives 1 at once, making 2.
    if ((g.App_Num + g.Inf_Num) % 2 != 0)
        ++g.App_Num;
    g.Pio_Step = 1000, g.Pio_NumPerSez = 0;
    g.Fond_FiStaffe = t.Fond_FiStaffeDef, g.Fond_StepStaffe = t.Fond_StepStaffeDef, g.Fond_FiCorr = t.Fond_FiCorrDef;
    // The span's old results no longer describe its bars, so they are cleared; the size tests let
    // the method run when the results hold fewer spans than Geo.
    if (numCamp < static_cast<int>(VF1.Camp.size()))
        VF1.Camp[static_cast<std::size_t>(numCamp)].Clear();
    if (numCamp < static_cast<int>(VF2.Camp.size()))
        VF2.Camp[static_cast<std::size_t>(numCamp)].Clear();
}

// ---- stirrups and design steps ----

void TTBS2_CL::Calcola_Staf_Num(int numCamp)
{
    TTBS2_Geometria& g = Geometria(numCamp);
    if (g.Staf_Step <= 0)
        throw vantor::EInvalidOp("passo delle staffe d'appoggio nullo");
    const double H = Get_HsezCampata(numCamp + 1);
    // Enough pitches to cover the beam's depth, plus two: with H = 500 and a pitch of 150, 500 /
    // 150 rounds up to 4 and gives 6 stirrups. The typology's minimum can raise this further.
    g.Staf_Num = static_cast<int32_t>(std::ceil(H / g.Staf_Step)) + 2;
    g.Staf_Num = std::max(g.Staf_Num, Tipologia(numCamp).Staf_NumMin);
}

// Counts the running stirrups in what the support zones leave free, so Staf_Num must be up to date
// first. With a span of 6000, a zone of 750 at both ends and a pitch of 250, 4500 / 250 = 18 gives
// 17. A very short span can give zero or less, which Armatura3D draws as none.
void TTBS2_CL::Calcola_Staf_c_Num(int numCamp)
{
    TTBS2_Geometria& g = Geometria(numCamp);
    if (g.Staf_c_Step <= 0)
        throw vantor::EInvalidOp("passo delle staffe correnti nullo");
    double x = Luce_SD(Campata(numCamp + 1));
    const double appoggio = static_cast<double>(g.Staf_Num - 1) * g.Staf_Step;
    if (TrattoAppoggioSx(numCamp))
        x -= appoggio;
    if (TrattoAppoggioDx(numCamp))
        x -= appoggio;
    g.Staf_c_Num = Arrotonda(x / g.Staf_c_Step) - 1;
}

// With ricalcolaPasso false the support pitch stays as it is and only the two counts are renewed.
void TTBS2_CL::CalcolaDefaultStaffeAppoggio(int numCamp, bool ricalcolaPasso)
{
    TTBS2_Geometria& g = Geometria(numCamp);
    if (ricalcolaPasso) {
        const TTBS2_Parametri& t = Tipologia(numCamp);
        const double H = Get_HsezCampata(numCamp + 1);
        // The smallest of four limits wins, rounded at each step. With H = 500, top cover 30,
        // running stirrups of 8 and a thinnest chord of 16: start at 225, then 470 / 4 = 117.5
        // rounds to 118, and 24 * 8 = 192 and 8 * 16 = 128 leave it at 118.
        double s = std::min(t.Staf_c_StepDef, 225);
        s = Arrotonda(std::min((H - t.CopriSup) / 4.0, s));
        s = Arrotonda(std::min(s, 24.0 * g.Staf_c_Fi));
        s = Arrotonda(std::min(s, 8.0 * std::min(g.Sup_Fi, g.Inf_Fi)));
        g.Staf_Step = static_cast<int32_t>(s);
    }
    // The order matters: the second count subtracts support zones whose length comes from the
    // Staf_Num set by the first.
    Calcola_Staf_Num(numCamp);
    Calcola_Staf_c_Num(numCamp);
}

// Lays the lattice nodes again and reads the abscissa of the node 2 * Ret_NumVDim steps in from
// each end, the same number of diagonals that Armatura3D doubles there.
void TTBS2_CL::TrovaAscisseFinePassoDimezzato(int nc, float& xSxCM, float& xDxCM) const
{
    const int i = nc - 1;
    const TTBS2_Parametri& t = Tipologia(i);
    const TTBS2_Geometria& g = Geometria(i);
    const auto& c = Campata(nc);
    const bool sx = TrattoAppoggioSx(i), dx = TrattoAppoggioDx(i);
    // At a support the lattice starts at the middle of the end plate: with LungPiastra 100 and
    // LungAppoggio 150 that is -100, and L grows by the same 100. Without one it starts at the
    // side cover and L shrinks by it.
    const float x0 = sx ? t.LungPiastra / 2.0f - t.LungAppoggio : static_cast<float>(t.CopriLat);
    float L = Luce_SD(c);
    const float oltre = t.LungAppoggio - t.LungPiastra / 2.0f;
    L += sx ? oltre : -static_cast<float>(t.CopriLat);
    L += dx ? oltre : -static_cast<float>(t.CopriLat);
    vantor::TVetPointS nodi;
    NodiReticolare({x0, 0}, g.Ret_NumVDim, nodi, L, g.Ret_H, static_cast<float>(g.Ret_Step));
    const float origine = nc == 1 ? AscissaSezione(Travate, 1, 1) : AscissaSezioneD(Travate, nc - 1);
    const auto& ultima = Campata(P_NumCampate());
    const float inizio = nc > P_NumCampate() ? AscissaSezione(Travate, P_NumCampate(), ultima.NumSez())
                                             : AscissaSezioneS(Travate, nc);
    const float offset = (inizio - origine) / 10.0f;
    const int n = g.Ret_NumVDim;
    const int M = static_cast<int>(nodi.size()) - 1;
    auto nodo = [&](int k) -> const vantor::TPointS& {
        // A lattice with too few nodes for the halved zone ends in an error here instead of a read
        // outside the vector.
        if (k < 0 || k > M)
            throw vantor::ERangeError("nodo " + std::to_string(k) + " della reticolare");
        return nodi[static_cast<std::size_t>(k)];
    };
    // The node is looked up only where the end has a support stretch. With Ret_NumVDim = 2 it is
    // node 4; at X = 700 mm it adds 70 cm to the offset.
    xSxCM = sx ? offset + nodo(2 * n).X / 10.0f : 0.0f;
    xDxCM = dx ? offset + nodo(M - 2 * n).X / 10.0f : 0.0f;
}

// Thickens the bars by 2 mm at a time and, at the largest diameter, adds a bar and restarts from
// the thinnest: with 16 to 20 allowed, 2 bars go 16, 18, 20 and then become 3 of 16. False means
// no step was left and nothing was changed.
bool TTBS2_CL::AumentaArmaturaInferiore(int numCamp)
{
    TTBS2_Geometria& g = Geometria(numCamp);
    const TTBS2_Parametri& t = Tipologia(numCamp);
    if (g.Inf_Fi + 2 <= t.Inf_FiMax) {
        g.Inf_Fi = PiuDue(g.Inf_Fi);
        return true;
    }
    if (g.Inf_Num + 1 > t.Inf_NumMax)
        return false;
    ++g.Inf_Num;
    // One support bar makes up an odd number of bottom bars, keeping the total even as
    // AggiornaTipologia does.
    g.App_Num = g.Inf_Num % 2 != 0 ? 1 : 0;
    g.Inf_Fi = t.Inf_FiMin;
    return true;
}

// Same order as the bottom bars, diameter first and then number; the lattice is reset only when a
// step was really taken.
bool TTBS2_CL::AumentaArmaturaSuperiore(int numCamp)
{
    TTBS2_Geometria& g = Geometria(numCamp);
    const TTBS2_Parametri& t = Tipologia(numCamp);
    if (g.Sup_Fi + 2 <= t.Sup_FiMax) {
        g.Sup_Fi = PiuDue(g.Sup_Fi);
    } else if (g.Sup_Num + 1 <= t.Sup_NumMax) {
        ++g.Sup_Num;
        g.Sup_Fi = t.Sup_FiMin;
    } else {
        return false;
    }
    // New chords: the lattice goes back to the typology's start.
    g.Ret_Num = t.Ret_NumDef, g.Ret_NumVDim = 2, g.Ret_Fi = t.Ret_FiMin, g.Ret_Step = t.Ret_StepDef;
    g.Ret_Raddoppio = false;
    return true;
}

// Works like a counter whose finer wheels restart whenever a coarser one moves: length of the
// halved zone, doubling, diameter, pitch, number of lattices. Since the number is bounded by
// Ret_NumMax, repeated calls end with false.
bool TTBS2_CL::AumentaReticolare(int numCamp, bool soloPasso)
{
    TTBS2_Geometria& g = Geometria(numCamp);
    const TTBS2_Parametri& t = Tipologia(numCamp);
    if (!soloPasso) {
        // The zone goes from 2 to 5, first without and then with the doubling, so each diameter
        // offers eight combinations before the next one is tried.
        if (g.Ret_NumVDim < 5) {
            ++g.Ret_NumVDim;
            return true;
        }
        if (!g.Ret_Raddoppio) {
            g.Ret_Raddoppio = true, g.Ret_NumVDim = 2;
            return true;
        }
        if (g.Ret_Fi + 2 <= t.Ret_FiMax) {
            g.Ret_Fi = PiuDue(g.Ret_Fi), g.Ret_Raddoppio = false, g.Ret_NumVDim = 2;
            return true;
        }
    }
    // With soloPasso this is the only step available, yet it still returns diameter, doubling and
    // zone to their starting values.
    if (g.Ret_Step - 10 >= t.Ret_StepMin) {
        g.Ret_Step -= 10, g.Ret_Fi = t.Ret_FiMin, g.Ret_Raddoppio = false, g.Ret_NumVDim = 2;
        return true;
    }
    if (soloPasso || g.Ret_Num + 1 > t.Ret_NumMax)
        return false;
    ++g.Ret_Num;
    g.Ret_Step = t.Ret_StepDef, g.Ret_Fi = t.Ret_FiMin, g.Ret_Raddoppio = false, g.Ret_NumVDim = 2;
    return true;
}

// ---- file and exchange ----

void TTBS2_CL::StreamScrive(vantor::TFlusso& s) const
{
    // The release goes first because the reader needs it to know the layout of everything after
    // it.
    const int32_t v = ReleaseFileTBS2;
    s.ScriviInteger(v);
    TTPREM_CL::StreamScrive(s);
    MatCLS.Scrivi(s);
    // Up to release 3 the layout has a gap here, which StreamLegge skips by the same amount; the
    // two must stay equal.
    if (v <= 3)
        s.ScriviZeri(298);
    DG.StreamScrive(s, v);
    Tipi.StreamScrive(s, v);
    // The reader expects this order within a span. The at() calls throw if a vector has fewer
    // entries than there are spans.
    for (std::size_t i = 0; i < Travate.Camp.size(); ++i) {
        s.ScriviInteger(Vett_IdParam.at(i));
        Geo.at(i).StreamScrive(s, v);
        VF1.Camp.at(i).StreamScrive(s);
        VF2.Camp.at(i).StreamScrive(s);
    }
}

// Fills the object in place, so an error midway leaves it partly read; FileApri therefore calls it
// on a fresh object.
void TTBS2_CL::StreamLegge(vantor::TFlusso& s)
{
    const int32_t v = s.LeggiInteger();
    if (v > ReleaseTbs2Corrente)
        throw vantor::EVersioneFile("File della trave TBS di versione " + std::to_string(v) +
                                    ", più recente di questo programma");
    if (v < 1)
        throw vantor::EFileDanneggiato("File della trave TBS danneggiato: versione " + std::to_string(v));
    // The release read is kept, so saving the object again writes the layout the file came in.
    ReleaseFileTBS2 = v;
    TTPREM_CL::StreamLegge(s);
    MatCLS.Leggi(s);
    if (v <= 3)
        s.Salta(298);
    DG.StreamLegge(s, v);
    Tipi.StreamLegge(s, v);
    // The span count is known only once the base class has read its part, so the per-span vectors
    // are sized here and not earlier.
    const std::size_t n = P_NumCampate();
    Vett_IdParam.assign(n, 0);
    Geo.assign(n, TTBS2_Geometria{});
    AzzeraVerifiche();
    for (std::size_t i = 0; i < n; ++i) {
        const int32_t t = s.LeggiInteger();
        if (t < 0 || t > 9)
            throw vantor::EFileDanneggiato("File della trave TBS danneggiato: tipologia " + std::to_string(t) +
                                           " della campata " + std::to_string(i + 1));
        Vett_IdParam[i] = t;
        Geo[i].StreamLegge(s, v);
        VF1.Camp[i].StreamLegge(s);
        VF2.Camp[i].StreamLegge(s);
    }
}

// Failure shows as an exception; the returned value is 0 whenever the call returns at all.
uint8_t TTBS2_CL::FileApri(const std::filesystem::path& nome)
{
    vantor::TFlussoMemoria m(vantor::CaricaFile(nome));
    // Read into a copy: a damaged or newer file leaves the object as it was.
    TTBS2_CL letto;
    letto.StreamLegge(m);
    *this = std::move(letto);
    return 0;
}

void TTBS2_CL::FileSalva(const std::filesystem::path& nome) const
{
    // The stream is completed in memory first, so an error while composing it comes before the
    // file is touched.
    vantor::TFlussoMemoria m;
    StreamScrive(m);
    m.SalvaSuFile(nome);
}

void TTBS2_CL::PremImporta(const std::filesystem::path& nome)
{
    Inizializza(false, false);
    Travate.PremImporta(nome);
    // Every imported span starts from typology 0, and the vector is sized to the new span count
    // because AggiornaGeo demands a match.
    Vett_IdParam.assign(P_NumCampate(), 0);
    AggiornaGeo();
}

void TTBS2_CL::PremEsporta(const std::filesystem::path& nome) const { Travate.PremEsporta(nome); }

} // namespace prem
