/*
 * Edits the bars and ties of the concrete columns that stand one above the other in a column line,
 * and checks them again after each edit. The constructor reads one fixed-size record, builds the
 * drawing model dis_ and loads one TColonna per editable piece into colonne_; these two and the
 * outcomes in esiti_ share the same index. An edit works on a copy of the column and refuses by
 * exception; only then does it replace the column, refresh dis_ and run the checks, whose record
 * replaces the column in turn. The panels work in cm, the tie record in mm. Salva takes the
 * columns to the file.
 */
#include "drawings/editor/UManipolazionePilastrate.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <limits>

#include "checkdata/preparation/UDatiSezioniAsta.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/members/UMomentiMinimiPilastri.h"
#include "checks/members/URisultatiElementi_Staffe.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/sections/UVerificheSLU2.h"
#include "checks/sections/UTorsioneColonnaCA.h"
#include "checks/sections/UVerificheSlu.h"
#include "drawings/editor/URipristinoArmature.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"

namespace drawings {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

using checkdata::TColonna;
using checkdata::TColonnaPreFleSLU;
using checks::TArmInSezTrasv;

namespace {

// The three section records lie 96 bytes apart, so section 2 starts 192 bytes past SezioniEx. The
// index is not tested here: callers keep it within 0..2.
constexpr std::size_t OffSezione(int s) { return TColonnaPreFleSLU::SezioniEx + 96 * static_cast<std::size_t>(s); }

// Gives a decoded copy. A change to it counts only once ScriviSezione puts it back, so the editors
// below read, change and write each section in turn.
TArmInSezTrasv LeggiSezione(const TColonna& c, int s)
{
    const auto pf = c.Mat_CA.PreFle(0);
    return TArmInSezTrasv::Leggi(pf.data() + OffSezione(s));
}

void ScriviSezione(TColonna& c, int s, const TArmInSezTrasv& a)
{
    auto pf = c.Mat_CA.PreFle(0);
    a.Scrivi(pf.data() + OffSezione(s));
}

// Also a copy: changes to it take effect only through ScriviStaffe.
checkdata::TStaffature LeggiStaffe(const TColonna& c)
{
    const auto t = c.Mat_CA.Taglio(0);
    return checkdata::TStaffature::Leggi(t.data() + checkdata::TColonnaTaglioSLU::Staffe);
}

void ScriviStaffe(TColonna& c, const checkdata::TStaffature& s)
{
    auto t = c.Mat_CA.Taglio(0);
    s.Scrivi(t.data() + checkdata::TColonnaTaglioSLU::Staffe);
}

// One 16-bit length per section. For the head (section 0) the stored value includes the node
// depth, which ScriviFerriSezione adds and CaricaFerriSezione takes off.
int16_t LunghezzaMonconi(const TColonna& c, int s)
{
    return c.Mat_CA.Dati.Get<int16_t>(checkdata::TColonna_Mat_CA::LungMonc + 2 * static_cast<std::size_t>(s));
}

void ImpostaLunghezzaMonconi(TColonna& c, int s, int v)
{
    c.Mat_CA.Dati.Set<int16_t>(checkdata::TColonna_Mat_CA::LungMonc + 2 * static_cast<std::size_t>(s),
                               static_cast<int16_t>(v));
}

// Halves to the even number, as the inspectors round.
int Arrotonda(double v) { return static_cast<int>(std::nearbyint(v)); }

// Even sizes only, both ends included: with a minimum of 8, the values 8, 10 and 32 pass while 9
// and 34 do not.
bool DiametroInElenco(int d, int minimo) { return d >= minimo && d <= 32 && d % 2 == 0; }

// Throwing is how an edit is refused. It leaves the session as it was because the callers test
// before they replace the session's column.
void Controlla(bool ok, const std::string& messaggio)
{
    if (!ok)
        throw vantor::EMovra(messaggio);
}

void ControllaDiametro(int d, int minimo, const char* voce)
{
    Controlla(DiametroInElenco(d, minimo), std::string("Diametro ") + voce + " non valido: " + std::to_string(d) +
                                               " mm (ammessi " + std::to_string(minimo) + ", " +
                                               std::to_string(minimo + 2) + " ... 32)");
}

void ControllaNumero(int n, int minimo, int massimo, const char* voce)
{
    Controlla(n >= minimo && n <= massimo, std::string("Numero ") + voce + " non valido: " + std::to_string(n) +
                                               " (ammessi da " + std::to_string(minimo) + " a " +
                                               std::to_string(massimo) + ")");
}

// The bar panel's values into the record: counts and diameters into all
// three sections, the stubs and their length into section `s` (the head's
// length above the head node: its depth added). Values as given (the
// callers check or clamp them).
void ScriviFerriSezione(TColonna& c, int s, const TFerriSezionePilastro& f, float nodo)
{
    for (int k = 0; k < 3; ++k) {
        auto a = LeggiSezione(c, k);
        // Only a circular section takes this count from the panel. The other shapes keep the
        // record's own count, raised to 4 when it is lower.
        a.NumFerriA1 = static_cast<uint8_t>(FormaTipologia(c.Forma) == TFormaTipologia::Circolare
                                                ? f.NumReggistaffe
                                                : std::max<int>(a.NumFerriA1, 4));
        a.DiamA1 = static_cast<uint8_t>(f.DiamReggistaffe);
        // The panel holds one X count, so the bottom and top rows are set equal.
        a.NumFerriContInf = a.NumFerriContSup = f.DirittiX;
        a.DiamCont = static_cast<uint8_t>(f.DiamX);
        a.NumFerriCD = f.DirittiY;
        a.DiamLaterali = static_cast<uint8_t>(f.DiamY);
        a.NumFerriEF = f.DirittiY2;
        a.DiamParete = static_cast<uint8_t>(f.DiamParete);
        a.Centratura = f.Centratura ? 1 : 0;
        a.CentraturaX = static_cast<uint8_t>(f.CentraturaX);
        a.CentraturaY = static_cast<uint8_t>(f.CentraturaY);
        if (k == s) {
            a.NumMonconiAB = f.MonconiX;
            a.NumMonconiCD = f.MonconiY;
            a.NumMonconiEF = f.MonconiY2;
        }
        ScriviSezione(c, k, a);
    }
    // The node depth is rounded here as in CaricaFerriSezione, so a length loaded and written back
    // does not drift: 50 cm below a 40 cm node is stored as 90 and shown as 50 again. Mid-height
    // and circular sections leave the stored length alone.
    if (s != 1 && FormaTipologia(c.Forma) != TFormaTipologia::Circolare)
        ImpostaLunghezzaMonconi(
            c, s, f.LunghezzaMonconi + (s == 0 ? Arrotonda(nodo) : 0));
}

float LeggiBlocco(const checkdata::TStaffature& st, int b, std::size_t off)
{
    float v = 0;
    // Copied byte by byte because a block is raw bytes and offsets such as 94 are not multiples of
    // four, so reading through a float pointer could be misaligned. The block index counts from 0
    // here, while SetZona counts from 1.
    std::memcpy(&v, st.Sect[static_cast<std::size_t>(b)].data() + off, sizeof v);
    return v;
}

// The blocks A, B, C (spacings and lengths in mm, from the head down) into
// the ties; the foot block ends at 0.
void ScriviBlocchi(checkdata::TStaffature& st, int n, const std::array<float, 3>& passo,
                   const std::array<float, 3>& lung)
{
    // Running end of the blocks. Lengths of 600, 1400 and 600 mm give ends at 600, 2000 and 0.
    // With two blocks of 600 and 2000 mm the second ends at 2600, since only a third block is
    // written as 0.
    float fine = 0;
    for (int b = 1; b <= n; ++b) {
        const auto k = static_cast<std::size_t>(b - 1);
        st.SetZona(b, passo[k], lung[k]);
        fine += lung[k];
        const float f = b == 3 ? 0.0f : fine;
        std::memcpy(st.Sect[k].data() + checkdata::TStaffature::OffAscissaFine, &f, sizeof f);
    }
}

// The least longitudinal diameter over the three sections (mm): the
// holders', the X bars' where there are any, the Y bars' where there are
// any; 100 when none.
int DiametroMinimoLongitudinale(const TColonna& c)
{
    // 100 lies above the 32 mm the panels accept, so a listed diameter replaces it. The X and Y
    // counts are tested along with their diameters because a direction without bars can still
    // carry a diameter in the record.
    int d = 100;
    for (int k = 0; k < 3; ++k) {
        const auto a = LeggiSezione(c, k);
        if (a.DiamA1 > 0)
            d = std::min<int>(d, a.DiamA1);
        if (a.NumFerriContInf + a.NumFerriContSup > 0 && a.DiamCont > 0)
            d = std::min<int>(d, a.DiamCont);
        if (a.NumFerriCD > 0 && a.DiamLaterali > 0)
            d = std::min<int>(d, a.DiamLaterali);
    }
    return d;
}

} // namespace

// Lays the hoops that match the leg counts in the record, for rectangular sections only. It reads
// the tie diameter, the legs and the section bars back from the column, so these must be written
// before the call. It returns false, with the ties as they were, when the shape is another, the
// tie diameter is 0 or no layout comes out.
bool StaffeSezioneDaiBracci(const nubrel::TInputMovra& modello, TColonna& c)
{
    if (FormaTipologia(c.Forma) != TFormaTipologia::Rettangolare)
        return false;
    char16_t forma = 0;
    vantor2::TSezione sez;
    checkdata::TSezioniAsta dati;
    std::vector<float> angoli;
    float altezza = 0;
    checkdata::CalcolaDatiSezioniAsta(modello, false, 1, c.Tipologia, c.Cop, forma, sez, dati, angoli, altezza, false);
    // The shape is tested again on the section just computed, and three dimensions are required
    // because width, height and cover are read from them by index below.
    if (FormaTipologia(forma) != TFormaTipologia::Rettangolare || dati.Dimensioni.empty() ||
        dati.Dimensioni.back().size() < 3)
        return false;
    const auto& dim = dati.Dimensioni.back(); // b, h, cover (mm)
    auto st = LeggiStaffe(c);
    if (st.Dia == 0)
        return false;
    const float ds = st.Dia, df = static_cast<float>(DiametroMinimoLongitudinale(c));
    checks::TStaffe cerchi;
    checks::CalcolaStaffeSezione(st.NumBracci, st.NumBracciY, 0, ds, df, 'R', checks::TVettS(dim.begin(), dim.end()),
                                 cerchi);
    if (cerchi.CoordinateStaffe.empty())
        return false;
    // Tested before the record's hoops are touched: a layout beyond the limit is refused, not cut
    // short.
    if (cerchi.CoordinateStaffe.size() > static_cast<std::size_t>(checkdata::TStaffature::MaxStaffe))
        throw vantor::EMovra("Troppe staffe nella sezione del pilastro: " +
                             std::to_string(cerchi.CoordinateStaffe.size()));
    // The layout runs on the ties' axis from the outer hoop's corner; the
    // record's hoops pass through the bars' centres, half a tie and half a
    // bar inside that axis, about the section's middle: the perimeter hoop
    // through the corner bars, the inner ones through the face bars.
    int angolo = 0;
    // Takes the largest A1 diameter of the three sections, whereas df above is the smallest
    // longitudinal one. When no section has an A1 diameter, eAngolo falls back on df.
    for (int k = 0; k < 3; ++k)
        angolo = std::max<int>(angolo, LeggiSezione(c, k).DiamA1);
    // cAsse is the distance from the concrete face to the tie axis; mx and my are half the sides
    // of the axis rectangle. With a width of 300, a cover of 30 and 8 mm ties, cAsse is 34 and mx
    // is 116, so the layout runs from 0 to 232 and subtracting mx centres it.
    const float cAsse = dim[2] + ds / 2;
    const float mx = (dim[0] - 2 * cAsse) / 2, my = (dim[1] - 2 * cAsse) / 2;
    // A side on the perimeter's line holds the corner bars' row, one inside
    // it the face bars.
    const float eAngolo = (ds + (angolo > 0 ? static_cast<float>(angolo) : df)) / 2, eFaccia = (ds + df) / 2;
    // Moves a side inward, by eBordo when it lies on the perimeter line within 0.01 mm and by
    // eDentro otherwise; verso is 1 for the low side and -1 for the high one. With mx 116, 8 mm
    // ties, 16 mm corner bars and df 14, a low side at 0 ends at 0 + 12 - 116 = -104, and an inner
    // low side at 80 ends at 80 + 11 - 116 = -25.
    auto sposta = [](float v, float bordo, float eBordo, float eDentro, float verso) {
        return v + verso * (std::fabs(v - bordo) < 0.01f ? eBordo : eDentro);
    };
    st.NumStafSez = static_cast<int32_t>(cerchi.CoordinateStaffe.size());
    for (std::size_t k = 0; k < cerchi.CoordinateStaffe.size(); ++k) {
        const auto& q = cerchi.CoordinateStaffe[k];
        // Each hoop is reduced to its bounding rectangle, so the order in which the layout gives
        // its points does not matter.
        float x0 = q[0].X, x1 = q[0].X, y0 = q[0].Y, y1 = q[0].Y;
        for (const auto& v : q) {
            x0 = std::min(x0, v.X), x1 = std::max(x1, v.X);
            y0 = std::min(y0, v.Y), y1 = std::max(y1, v.Y);
        }
        x0 = sposta(x0, 0, eAngolo, eFaccia, 1) - mx, x1 = sposta(x1, 2 * mx, eAngolo, eFaccia, -1) - mx;
        y0 = sposta(y0, 0, eAngolo, eFaccia, 1) - my, y1 = sposta(y1, 2 * my, eAngolo, eFaccia, -1) - my;
        // StaffeSez counts from 1, hence the + 1. The corners go round the rectangle starting from
        // the low x, low y one.
        st.StaffeSez[static_cast<int>(k) + 1] = {vantor::TPointS{x0, y0}, vantor::TPointS{x1, y0},
                                                vantor::TPointS{x1, y1}, vantor::TPointS{x0, y1}};
    }
    ScriviStaffe(c, st);
    return true;
}

std::string EtichettaSezionePilastro(const TEsitoPezzoPilastrata& e, int s, bool tensioni)
{
    // A dash stands for no result: an index out of range, a section not active or no stress name.
    // The number is padded to five characters, so a factor of 1.5 gives "S =  1.50".
    if (s < 0 || s > 2)
        return "-";
    const auto k = static_cast<std::size_t>(s);
    char b[64];
    if (!tensioni) {
        if (!e.SezioneAttiva[k])
            return "-";
        std::snprintf(b, sizeof b, "S = %5.2f", e.S[k]);
        return b;
    }
    if (e.NomeTensioni[k].empty())
        return "-";
    std::snprintf(b, sizeof b, " = %5.2f", e.RapportoTensioni[k]);
    return e.NomeTensioni[k] + b;
}

std::string EtichettaBloccoPilastro(const TEsitoPezzoPilastrata& e, int blocco)
{
    if (blocco < 0 || blocco >= e.NumBlocchi || blocco > 2)
        return "-";
    const float m = e.STaglio[static_cast<std::size_t>(blocco)];
    // Written as a negated comparison so that a NaN also gives the dash. A block without a ratio
    // arrives here as 0, the value EsitoPezzo stores for it.
    if (!(m > 0) || m >= 1000)
        return "-";
    char b[64];
    std::snprintf(b, sizeof b, "%5.2f", m);
    std::string t(b);
    // Drops the blanks that the width of five adds: 1.25 prints as " 1.25" and the label becomes
    // "s=1.25".
    t.erase(0, t.find_first_not_of(' '));
    return "s=" + t;
}

TSessioneManipolazionePilastrata::TSessioneManipolazionePilastrata(const nubrel::TInputMovra& modello, int record,
                                                                   std::string base)
    : modello_(modello), base_(std::move(base))
{
    std::array<uint8_t, checks::DimRecordPilastrata> rec{};
    std::ifstream in(checkdata::NomeFileLavoro(".Pilastrate"), std::ios::binary);
    // The record index counts from 0, the message from 1. A negative index, a position past the
    // end and a short read all end in this exception, before the drawing is built.
    if (!in || record < 0 || !in.seekg(static_cast<std::streamoff>(record) * checks::DimRecordPilastrata) ||
        !in.read(reinterpret_cast<char*>(rec.data()), static_cast<std::streamsize>(rec.size())))
        throw vantor::EMovra("La pilastrata " + std::to_string(record + 1) + " non è nel file delle pilastrate");
    // A column file that is already open stays open. One opened here is closed by chiudi when the
    // constructor ends, normally or by exception, so it is still open while the checks at the end
    // run.
    const bool aperto = !checkdata::FileColonne().Aperto();
    if (aperto)
        TColonna::FileApri(false);
    struct TChiudi {
        bool a;
        ~TChiudi()
        {
            if (a)
                checkdata::FileColonne().Chiudi();
        }
    } chiudi{aperto};
    checks::CostruisciPilastrata(modello_, rec, dis_, checks::OpzioniFerriPilastrataPreferenze());
    // One slot per drawn piece, to keep the indexes equal to those of dis_.Pil. A slot stays null
    // for a piece without a column number or with MatCls false, and Modificabile reads that null
    // as not editable.
    colonne_.resize(dis_.Pil.size());
    for (std::size_t i = 0; i < dis_.Pil.size(); ++i) {
        const auto& p = dis_.Pil[i];
        if (p.NumColonna <= 0 || !p.MatCls)
            continue;
        colonne_[i] = std::make_unique<TColonna>();
        // NumColonna counts from 1, the records of the file from 0.
        colonne_[i]->FileRead(p.NumColonna - 1, checkdata::FileColonne());
    }
    EseguiVerifichePilastrata();
}

TSessioneManipolazionePilastrata::~TSessioneManipolazionePilastrata() = default;

bool TSessioneManipolazionePilastrata::Modificabile(int i) const
{
    // The range is tested before the slot is read, so a negative or too large index simply answers
    // false.
    return i >= 0 && i < NumPil() && colonne_[static_cast<std::size_t>(i)] != nullptr;
}

int TSessioneManipolazionePilastrata::NumModificabili() const
{
    int n = 0;
    for (int i = 0; i < NumPil(); ++i)
        n += Modificabile(i) ? 1 : 0;
    return n;
}

const TColonna& TSessioneManipolazionePilastrata::Colonna(int i) const
{
    // The loaders and editors below all fetch their column through this method, so a wrong index
    // or a piece without a column throws before they change anything.
    if (!Modificabile(i))
        throw vantor::EMovra("Il pilastro " + std::to_string(i + 1) + " della pilastrata non è modificabile");
    return *colonne_[static_cast<std::size_t>(i)];
}

// Turns one section into panel values. Bars and diameters come from the section asked for, the
// centring values from section 0, which is enough for what this panel writes because
// ScriviFerriSezione gives all three sections the same ones.
TFerriSezionePilastro TSessioneManipolazionePilastrata::CaricaFerriSezione(int i, int s) const
{
    const TColonna& c = Colonna(i);
    if (s < 0 || s > 2)
        throw vantor::EMovra("Sezione " + std::to_string(s) + " inesistente (0 testa, 1 mezzeria, 2 piede)");
    const auto a = LeggiSezione(c, s);
    const auto a0 = LeggiSezione(c, 0);
    const auto st = LeggiStaffe(c);
    // Nodi is one ahead of Pil: the node taken off piece i is at i + 1. With a Luce of 300 cm and
    // a 40 cm node the clear height is 260 cm, and the longest stub is a third of it, 86.7 rounded
    // to 87 cm.
    const float nodo = dis_.Nodi[static_cast<std::size_t>(i) + 1].Altezza;
    const float h = c.Luce - nodo;
    const char16_t forma = c.Forma;
    TFerriSezionePilastro f;
    f.VediNumero = FormaTipologia(forma) == TFormaTipologia::Circolare;
    f.NumReggistaffe = a.NumFerriA1;
    f.DiamReggistaffe = a.DiamA1;
    f.VediX = FormaTipologia(forma) != TFormaTipologia::Circolare;
    f.DirittiX = std::max(0, a.NumFerriContInf);
    // The directions are crossed: X stubs depend on the Y legs and Y stubs on the X legs, just as
    // AggiornaStaffePilastro moves the X bar count with the Y legs. Mid-height never offers stubs.
    f.VediMonconiX = s != 1 && f.VediX && st.NumBracciY == 2;
    f.MonconiX = a.NumMonconiAB;
    f.DiamX = a.DiamCont;
    f.VediY = FormaTipologia(forma) != TFormaTipologia::Circolare;
    f.DirittiY = std::max(0, a.NumFerriCD);
    f.VediMonconiY = s != 1 && f.VediY && st.NumBracci == 2;
    f.MonconiY = a.NumMonconiCD;
    f.DiamY = a.DiamLaterali;
    f.VediY2 = FormaTipologia(forma) == TFormaTipologia::DoppioT;
    f.DirittiY2 = std::max(0, a.NumFerriEF);
    f.VediMonconiY2 = s != 1 && f.VediY2 && st.NumBracci == 2;
    f.MonconiY2 = a.NumMonconiEF;
    f.VediParete =
        FormaTipologia(forma) != TFormaTipologia::Rettangolare && FormaTipologia(forma) != TFormaTipologia::Circolare;
    f.DiamParete = a.DiamParete;
    f.LunghezzaMax = std::max(1, Arrotonda(h / 3.0));
    f.VediLunghezza = s != 1 && FormaTipologia(forma) != TFormaTipologia::Circolare;
    f.LunghezzaMonconi = LunghezzaMonconi(c, s) - (s == 0 ? Arrotonda(nodo) : 0);
    f.Centratura = a0.Centratura != 0;
    f.CentraturaX = a0.CentraturaX;
    f.VediCentraturaX = st.NumBracciY == 2;
    f.CentraturaY = a0.CentraturaY;
    f.VediCentraturaY = st.NumBracci == 2;
    return f;
}

void TSessioneManipolazionePilastrata::AggiornaFerriSezione(int i, int s, const TFerriSezionePilastro& f)
{
    // The tests below run while only this copy is in play, so a refusal leaves the session's
    // column, the drawing and FlagModifiche as they were.
    TColonna prova = Colonna(i);
    if (s < 0 || s > 2)
        throw vantor::EMovra("Sezione " + std::to_string(s) + " inesistente (0 testa, 1 mezzeria, 2 piede)");
    // The inspector's item limits: a value outside them never reaches the
    // record (the record's fields are bytes and 16-bit lengths).
    if (FormaTipologia(prova.Forma) == TFormaTipologia::Circolare)
        ControllaNumero(f.NumReggistaffe, 4, 255, "di reggistaffe");
    ControllaDiametro(f.DiamReggistaffe, 8, "dei reggistaffe");
    ControllaNumero(f.DirittiX, 0, 50, "di ferri diritti in direzione X");
    ControllaNumero(f.DirittiY, 0, 50, "di ferri diritti in direzione Y");
    ControllaNumero(f.DirittiY2, 0, 50, "di ferri diritti in direzione Y2");
    ControllaNumero(f.MonconiX, 0, 50, "di monconi in direzione X");
    ControllaNumero(f.MonconiY, 0, 50, "di monconi in direzione Y");
    ControllaNumero(f.MonconiY2, 0, 50, "di monconi in direzione Y2");
    // A diameter is tested only where bars or stubs use it, so a panel without X bars may hold 0
    // here. The Y and Y2 bars share DiamY.
    if (f.DirittiX + f.MonconiX > 0)
        ControllaDiametro(f.DiamX, 8, "dei ferri in direzione X");
    if (f.DirittiY + f.MonconiY + f.DirittiY2 + f.MonconiY2 > 0)
        ControllaDiametro(f.DiamY, 8, "dei ferri in direzione Y");
    if (f.DiamParete != 0)
        ControllaDiametro(f.DiamParete, 8, "dei ferri di parete");
    ControllaNumero(f.CentraturaX, 0, 250, "di millimetri di centrifugazione in direzione X");
    ControllaNumero(f.CentraturaY, 0, 250, "di millimetri di centrifugazione in direzione Y");
    // Loaded for its LunghezzaMax, so the limit enforced is the one the panel was given.
    const auto attuale = CaricaFerriSezione(i, s);
    if (s != 1 && FormaTipologia(prova.Forma) != TFormaTipologia::Circolare &&
        f.MonconiX + f.MonconiY + f.MonconiY2 > 0)
        Controlla(f.LunghezzaMonconi >= 1 && f.LunghezzaMonconi <= attuale.LunghezzaMax,
                  "Lunghezza dei monconi non valida: " + std::to_string(f.LunghezzaMonconi) + " cm (ammessa da 1 a " +
                      std::to_string(attuale.LunghezzaMax) + " cm, un terzo della luce netta)");
    ScriviFerriSezione(prova, s, f, dis_.Nodi[static_cast<std::size_t>(i) + 1].Altezza);
    *colonne_[static_cast<std::size_t>(i)] = prova;
    // The edit stands from here on. A check that fails or throws is reported in the outcome of its
    // piece and does not undo the edit.
    FlagModifiche = true;
    RiportaNellaPilastrata(i);
    EseguiVerifichePilastrata();
}

checks::TPilastrataDis TSessioneManipolazionePilastrata::AnteprimaFerriSezione(int i, int s,
                                                                             const TFerriSezionePilastro& f) const
{
    // Works on copies of the column and of the drawing, so the session stays as it is and no check
    // runs. Counts and sizes out of range are clamped, not refused: 60 straight bars preview as
    // 50.
    TColonna prova = Colonna(i);
    if (s < 0 || s > 2)
        throw vantor::EMovra("Sezione " + std::to_string(s) + " inesistente (0 testa, 1 mezzeria, 2 piede)");
    auto g = f;
    // Within the fields' widths: the preview shows what the panel holds,
    // the checks come with "Aggiorna".
    for (int* v : {&g.NumReggistaffe, &g.DiamReggistaffe, &g.DiamX, &g.DiamY, &g.DiamParete, &g.CentraturaX,
                   &g.CentraturaY})
        *v = std::clamp(*v, 0, 255);
    for (int* v : {&g.DirittiX, &g.MonconiX, &g.DirittiY, &g.MonconiY, &g.DirittiY2, &g.MonconiY2})
        *v = std::clamp(*v, 0, 50);
    g.LunghezzaMonconi = std::clamp(g.LunghezzaMonconi, 0, 10000);
    ScriviFerriSezione(prova, s, g, dis_.Nodi[static_cast<std::size_t>(i) + 1].Altezza);
    checks::TPilastrataDis d = dis_;
    // Only the section records of this piece change in the copy. The bars are not generated again
    // here, unlike in RiportaNellaPilastrata.
    for (int k = 0; k < 3; ++k)
        d.Pil[static_cast<std::size_t>(i)].Sezioni[static_cast<std::size_t>(k)] = LeggiSezione(prova, k);
    return d;
}

TStaffePilastro TSessioneManipolazionePilastrata::CaricaStaffePilastro(int i) const
{
    const TColonna& c = Colonna(i);
    const auto st = LeggiStaffe(c);
    const float nodo = dis_.Nodi[static_cast<std::size_t>(i) + 1].Altezza;
    TStaffePilastro s;
    s.Luce = c.Luce - nodo;
    s.Diametro = st.Dia;
    s.BracciX = st.NumBracci;
    s.BracciY = st.NumBracciY;
    // Clamped so that the loop below stays within the three places of Lunghezza and Passo; a
    // record with 0 blocks is shown with one.
    s.NumBlocchi = std::clamp<int>(st.NumBlocchi, 1, 3);
    for (int b = 1; b <= s.NumBlocchi; ++b) {
        s.Lunghezza[static_cast<std::size_t>(b - 1)] = st.LunghezzaTratto(b) / 10.0f;
        s.Passo[static_cast<std::size_t>(b - 1)] = st.Passo(b) / 10.0f;
    }
    // Compared in whole mm, so the rounding left by the division by 10 cannot make two equal
    // blocks look different.
    s.AeCUguali = s.NumBlocchi == 3 && std::lround(s.Lunghezza[0] * 10) == std::lround(s.Lunghezza[2] * 10);
    const auto norma = modello_.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    // Under any other code the typed legs are ignored: AggiornaStaffePilastro tests this flag and
    // puts the record's legs back.
    s.BracciModificabili = norma == vantor::TNormativa::Eurocodici || norma == vantor::TNormativa::DM2008;
    s.VediBracciX = FormaTipologia(c.Forma) != TFormaTipologia::DoppioT;
    s.VediBracciY = FormaTipologia(c.Forma) != TFormaTipologia::Circolare && s.BracciModificabili;
    return s;
}

void TSessioneManipolazionePilastrata::AggiornaStaffePilastro(int i, const TStaffePilastro& dato)
{
    // As with the bars, all the work is done on a copy up to the final assignment, so an exception
    // from a test, from the hoop layout or from the tie settings leaves the session's column as it
    // was.
    TColonna prova = Colonna(i);
    TStaffePilastro s = dato;
    {
        // Legs the code leaves to the check stay the record's.
        const auto letto = CaricaStaffePilastro(i);
        if (!letto.BracciModificabili) {
            s.BracciX = letto.BracciX;
            s.BracciY = letto.BracciY;
        }
    }
    ControllaNumero(s.NumBlocchi, 1, 3, "di blocchi");
    ControllaDiametro(s.Diametro, 6, "delle staffe");
    Controlla(s.BracciX >= 2 && s.BracciX <= 10 && s.BracciX % 2 == 0,
              "Numero di bracci in X non valido: " + std::to_string(s.BracciX) + " (ammessi 2, 4, 6, 8, 10)");
    Controlla(s.BracciY >= 2 && s.BracciY <= 10 && s.BracciY % 2 == 0,
              "Numero di bracci in Y non valido: " + std::to_string(s.BracciY) + " (ammessi 2, 4, 6, 8, 10)");
    const float luce = prova.Luce - dis_.Nodi[static_cast<std::size_t>(i) + 1].Altezza;
    const float la = s.Lunghezza[0];
    // C exists only with three blocks and copies A when the two are tied. The typed length of B is
    // not used, because B is what remains: with 260 cm clear, A at 60 and tied ends, C is 60 and B
    // is 260 - 120 = 140.
    const float lc = s.NumBlocchi > 2 ? (s.AeCUguali ? la : s.Lunghezza[2]) : 0.0f;
    // Compared to two decimals.
    Controlla(std::lround((la + lc) * 100.0) <= std::lround(luce * 100.0),
              "La lunghezza  della dei singoli tratti non deve superare la luce totale");
    const float lb = luce - la - lc;
    const std::array<float, 3> lung{la, lb, lc};
    // Tied ends share the spacing as well as the length, so what was typed for C is replaced by
    // A's value.
    const std::array<float, 3> passo{s.Passo[0], s.Passo[1], s.NumBlocchi > 2 && s.AeCUguali ? s.Passo[0] : s.Passo[2]};
    for (int b = 0; b < s.NumBlocchi; ++b) {
        const auto k = static_cast<std::size_t>(b == 1 && s.NumBlocchi == 2 ? 1 : b);
        // With two blocks the second is B, what A leaves.
        const float l = s.NumBlocchi == 1 ? la : (s.NumBlocchi == 2 && b == 1 ? luce - la : lung[k]);
        // Also catches an empty middle block: A and C may add up to exactly the clear height and
        // pass the test above, but B is then 0 and is refused here.
        Controlla(l > 0 && passo[k] > 0, "Inserire un valore positivo per il passo di ogni tratto");
    }
    // The block lengths are the user's too: a critical zone (head or foot)
    // shorter than the critical length of the last check is refused.
    const std::array<float, 3> lungCm = s.NumBlocchi == 1   ? std::array<float, 3>{la, 0, 0}
                                        : s.NumBlocchi == 2 ? std::array<float, 3>{la, luce - la, 0}
                                                            : std::array<float, 3>{la, lb, lc};
    {
        // The zone lengths and the clear height are both passed in cm. The test comes before the
        // record is written, so a short critical zone is refused like any other bad input.
        checks::TStaffeElementoCA zone;
        zone.NumZone = s.NumBlocchi;
        zone.Lunghezze = lungCm;
        checks::ControllaZoneCriticheCA(zone, checks::LunghezzaCriticaStaffeColonnaCA(prova), luce,
                                        "del pilastro del filo " + std::to_string(dis_.Filo) + ", piano " +
                                            std::to_string(prova.Piano),
                                        "NTC 2018 §7.4.6.1.2", true);
    }
    // The old leg counts are read before the new ones are written, because the bar counts below
    // move by the difference between the two.
    const auto vecchie = LeggiStaffe(prova);
    const int vecchiX = vecchie.NumBracci, vecchiY = vecchie.NumBracciY;
    // The ties become the user's (diameter, legs, spacings, block lengths):
    // the check run checks them from now on instead of designing its own,
    // within its own limits (refused with its message otherwise).
    {
        // Units are mixed in this structure: spacings go in mm and block lengths in cm. A spacing
        // of 15 cm is passed as 150, while a block of 60 cm stays 60.
        checks::TStaffeElementoCA date;
        date.Diametro = s.Diametro;
        date.Bracci = s.BracciX;
        date.BracciY = s.BracciY;
        date.NumZone = s.NumBlocchi;
        for (std::size_t b = 0; b < 3; ++b)
            date.Passi[b] = passo[b] * 10;
        date.Lunghezze = lungCm;
        // LunghezzeDate is also what EseguiVerifichePilastrata looks at, after each check, to
        // decide whether the hoops have to be laid again.
        date.Date = date.LunghezzeDate = true;
        checks::ImpostaStaffeColonnaCA(prova, date);
    }
    // Read again after ImpostaStaffeColonnaCA has worked on the column, so that whatever it put in
    // the ties is not replaced from the older copy when st is written back.
    auto st = LeggiStaffe(prova);
    st.Dia = static_cast<uint8_t>(s.Diametro);
    st.NumBlocchi = s.NumBlocchi;
    st.NumBracci = static_cast<uint8_t>(s.BracciX);
    st.NumBracciY = static_cast<uint8_t>(s.BracciY);
    for (int k = 0; k < 3; ++k) {
        auto a = LeggiSezione(prova, k);
        // The sections store the legs beyond the first two: 4 typed legs are stored as 2.
        a.BracciY = static_cast<uint8_t>(s.BracciY - 2);
        a.BracciX = static_cast<uint8_t>(s.BracciX - 2);
        // Bars pass between the face count and the legs, so their sum is kept: 5 bars with 2 legs
        // become 3 with 4 legs. The floor at 0 breaks that sum: 1 bar with 2 legs gives 0 with 4
        // legs, and going back to 2 legs gives 2.
        a.NumFerriContInf = std::max(0, a.NumFerriContInf + vecchiY - s.BracciY);
        a.NumFerriCD = std::max(0, a.NumFerriCD + vecchiX - s.BracciX);
        a.NumFerriEF = std::max(0, a.NumFerriEF + vecchiX - s.BracciX);
        ScriviSezione(prova, k, a);
    }
    // Blocks in mm from the head down; the foot block ends at 0.
    const std::array<float, 3> lungMm = s.NumBlocchi == 1   ? std::array<float, 3>{la * 10, 0, 0}
                                        : s.NumBlocchi == 2 ? std::array<float, 3>{la * 10, (luce - la) * 10, 0}
                                                            : std::array<float, 3>{la * 10, lb * 10, lc * 10};
    const std::array<float, 3> passoMm{passo[0] * 10, passo[1] * 10, passo[2] * 10};
    ScriviBlocchi(st, s.NumBlocchi, passoMm, lungMm);
    // Must come before the hoops are laid, because StaffeSezioneDaiBracci reads the diameter and
    // the legs from the column. Its answer is not used: false is the normal result for a section
    // that is not rectangular.
    ScriviStaffe(prova, st);
    // The hoops follow the legs typed.
    StaffeSezioneDaiBracci(modello_, prova);
    *colonne_[static_cast<std::size_t>(i)] = prova;
    FlagModifiche = true;
    RiportaNellaPilastrata(i);
    EseguiVerifichePilastrata();
}

void TSessioneManipolazionePilastrata::RiportaNellaPilastrata(int i)
{
    // Brings one edited column into the drawing model. The slot must hold a column, which the
    // callers ensure by going through Colonna first. A block count outside 1..3 leaves the
    // drawing's ties as they were; the bars are then generated from the whole model, not from this
    // piece alone.
    auto& p = dis_.Pil[static_cast<std::size_t>(i)];
    const TColonna& c = *colonne_[static_cast<std::size_t>(i)];
    for (int s = 0; s < 3; ++s)
        p.Sezioni[static_cast<std::size_t>(s)] = LeggiSezione(c, s);
    const auto st = LeggiStaffe(c);
    if (st.NumBlocchi >= 1 && st.NumBlocchi <= 3)
        p.Staffe = st;
    checks::GeneraFerriPilastrata(dis_, checks::OpzioniFerriPilastrataPreferenze());
}

void TSessioneManipolazionePilastrata::EseguiVerifichePilastrata()
{
    // Every outcome starts blank, and a piece that is not editable keeps the blank one. Each piece
    // is checked inside its own try, so a standard exception ends up in that piece's message and
    // the others are still checked.
    esiti_.assign(dis_.Pil.size(), {});
    for (int i = 0; i < NumPil(); ++i) {
        if (!Modificabile(i))
            continue;
        auto& e = esiti_[static_cast<std::size_t>(i)];
        auto& c = *colonne_[static_cast<std::size_t>(i)];
        try {
            // The least end moments of this check are held until the
            // record is saved; never written on opening or on an edit.
            const auto r = checks::RiverificaColonna(modello_, c, base_);
            e.Messaggio = r.Messaggio;
            // Without a returned record the column keeps its contents and its results are not
            // read; the message is then the only explanation.
            if (!r.Record) {
                e.Ok = false;
                continue;
            }
            // The checked record replaces the column together with its results. EsitoPezzo reads
            // those results from the column, so it has to come later.
            c = *r.Record;
            if (const auto date = checks::StaffeColonnaCA(c); date && date->LunghezzeDate)
                // The check writes its perimeter hoop alone: the hoops of
                // the legs it checked laid again.
                StaffeSezioneDaiBracci(modello_, c);
            e.Verificato = true;
            EsitoPezzo(i, e);
        } catch (const std::exception& ex) {
            e.Verificato = false;
            e.Ok = false;
            e.Messaggio = ex.what();
        }
    }
}

void TSessioneManipolazionePilastrata::ImpostaControlloMinimi(bool v)
{
    // The checks run again instead of only judging the stored results, because EsitoPezzo may have
    // set EsitoVerifica to EV_KO. A second judgement on the same record would take that for the
    // outcome of the check itself.
    controlloMinimi_ = v;
    EseguiVerifichePilastrata();
}

void TSessioneManipolazionePilastrata::EsitoPezzo(int i, TEsitoPezzoPilastrata& e) const
{
    // The method is const, yet it can change the column through this pointer: further down it may
    // set EsitoVerifica, which is then part of what Salva stores.
    TColonna& c = *colonne_[static_cast<std::size_t>(i)];
    const auto pf = c.Mat_CA.PreFle(0);
    // The results run foot, mid-height, head; the sections head first.
    for (int k = 0; k < 3; ++k) {
        // k follows the stored results and s the panel: k = 0 is the foot and lands in s = 2. A
        // section without a written result gets S = 0 and is neither active nor passing.
        const int s = 2 - k;
        const auto off = TColonnaPreFleSLU::ValResSezTrave + 140 * static_cast<std::size_t>(k);
        const bool scritta = pf.SezioneScritta(TColonnaPreFleSLU::ValResSezTrave, k);
        e.SezioneAttiva[static_cast<std::size_t>(s)] = scritta;
        const float sf = scritta ? pf.Get<float>(off + checks::MomRes::CoeffSic) : 0.0f;
        e.S[static_cast<std::size_t>(s)] = sf;
        e.SezioneOk[static_cast<std::size_t>(s)] = scritta && sf >= 1.0f;
    }
    // Service stresses: the least ratio over the combinations run.
    using S = checkdata::TColonnaSLE;
    const auto sle = c.Mat_CA.SleB();
    static const char* const nomi[3] = {"Srara", "Sfreq", "Sqperm"};
    static const char* const combinazioni[3] = {"Rara", "Frequente", "Quasi permanente"};
    std::array<std::array<float, 3>, 3> rapporti{};
    std::array<std::array<bool, 3>, 3> scritte{};
    for (std::size_t k = 0; k < 3; ++k) {
        if (!sle.Bool(S::Tensioni + S::DimTens * k))
            continue;
        for (int j = 0; j < 3; ++j) {
            if (!sle.SezioneScritta(false, k, j))
                continue;
            const auto s = static_cast<std::size_t>(2 - j);
            const float r = sle.Get<float>(S::Tensioni + S::DimTens * k + 1 + 40 * static_cast<std::size_t>(j) + 28);
            scritte[k][s] = true;
            rapporti[k][s] = r;
            // An empty name means that no ratio has been taken yet. The strict comparison keeps
            // the earlier combination on a tie: ratios of 1.30, 1.10 and 1.10 show Sfreq with
            // 1.10.
            if (e.NomeTensioni[s].empty() || r < e.RapportoTensioni[s]) {
                e.RapportoTensioni[s] = r;
                e.NomeTensioni[s] = nomi[k];
            }
        }
    }
    // Shear by block.
    const auto st = LeggiStaffe(c);
    e.NumBlocchi = std::clamp<int>(st.NumBlocchi, 0, 3);
    const bool taglioEseguito = c.Mat_CA.Taglio(0).Bool(checkdata::TColonnaTaglioSLU::Eseguita);
    bool tuttiPassano = true;
    for (int b = 0; b < e.NumBlocchi; ++b) {
        // The largest float marks a block for which no ratio was found. With X computed and Z not,
        // values of 1.40 at 36, 1.15 at 94 and 0 at 98 give 1.15: offset 40 is skipped by its flag
        // and 98 because it is 0.
        float m = std::numeric_limits<float>::max();
        if (taglioEseguito) {
            const bool x = st.CalcoloX, z = st.CalcoloZ;
            for (std::size_t off : {std::size_t{36}, std::size_t{40}, std::size_t{94}, std::size_t{98}}) {
                const float v = LeggiBlocco(st, b, off);
                // The seismic-only ratios are 0 where that check did not run.
                if ((off == 36 && !x) || (off == 40 && !z) || (off >= 94 && !(v > 0)))
                    continue;
                m = std::min(m, v);
            }
        }
        const bool scritto = m < std::numeric_limits<float>::max();
        e.STaglio[static_cast<std::size_t>(b)] = scritto ? m : 0.0f;
        // A block without a ratio counts as passing, so missing shear results alone name no block
        // as failing; the 0 stored beside it turns the label into a dash.
        e.BloccoOk[static_cast<std::size_t>(b)] = !scritto || m >= 1.0f;
        tuttiPassano = tuttiPassano && e.BloccoOk[static_cast<std::size_t>(b)];
    }

    // The minimum rules of the code: only where asked and for a new piece.
    const bool minimi = controlloMinimi_ && !c.Esistente;
    static const std::pair<int, const char*> regole[4] = {{11, "Quantità Arm. Min. Prescr"},
                                                          {12, "Quantità Arm. Mag. Prescr"},
                                                          {62, "Num. Tond. Min. Prescr"},
                                                          {63, "Interasse Tond. Min. Prescr"}};
    bool minimoMancato = false;
    for (const auto& [b, t] : regole)
        minimoMancato = minimoMancato || pf.CodiceSlu(b) != 0;
    // Read before EsitoVerifica may be changed below, so that e.Ok rests on the outcome the check
    // gave.
    const bool controllata = c.EsitoVerifica == checkdata::EV_OK || c.EsitoVerifica == checkdata::EV_OKNOGRAF;
    // The check counts the minimum rules in its outcome; where they do not
    // count, the piece shows as passing when its results pass without them.
    e.Ok = minimi ? controllata && !minimoMancato : controllata || c.EsitoVerifiche(false, false);
    // The record saved carries the outcome the check run gives it, the
    // minimum rules counted as the run counts them: unticking the box only
    // hides them here, and a piece that breaks them is never saved as
    // passing (the next run would fail it).
    if (controllata && !c.EsitoVerifiche(true, false))
        c.EsitoVerifica = checkdata::EV_KO;
    e.Motivi.clear();
    e.MinimiNonControllati.clear();
    const auto taglio = c.Mat_CA.Taglio(0);
    // The ties are named only when the shear outcome is non-zero although every block passes by
    // its ratio. A block failing by its ratio is listed under "Taglio" instead, not as STAFFE.
    const bool staffe = taglioEseguito && taglio.B(checkdata::TColonnaTaglioSLU::EsitoVerificaTaglio) != 0 && tuttiPassano;
    if (e.Ok && !minimi && c.EsitoVerifica == checkdata::EV_KO) {
        // Shown passing without the minimum rules, saved failing by them:
        // the rules the record breaks are named.
        for (const auto& [b, t] : regole)
            if (pf.CodiceSlu(b) != 0)
                e.MinimiNonControllati.push_back(t);
        if (staffe)
            e.MinimiNonControllati.push_back("STAFFE");
        // Guarantees at least one line, so a piece shown as passing but stored as EV_KO always
        // comes with an explanation.
        if (e.MinimiNonControllati.empty())
            e.MinimiNonControllati.push_back("Esito registrato: non verificato");
    }
    if (e.Ok)
        return;
    // Only failing pieces get this far. The groups below are independent of each other, so one
    // piece can collect several reasons, in this order.
    if (minimi && (minimoMancato || staffe)) {
        TVoceEsitoPilastro v{"Arm. Min. Norm. NV", {}};
        for (const auto& [b, t] : regole)
            if (pf.CodiceSlu(b) != 0)
                v.Voci.push_back(t);
        if (staffe)
            v.Voci.push_back("STAFFE");
        // A broken minimum rule turns all three sections to failing whatever their S; STAFFE on
        // its own leaves them as computed.
        e.Motivi.push_back(v);
        if (minimoMancato)
            e.SezioneOk = {false, false, false};
    }
    {
        // A section without a written result also has S = 0, but it is not listed because
        // SezioneAttiva is false for it.
        TVoceEsitoPilastro v{"Flessione", {}};
        static const char* const sezioni[3] = {"Testa", "Mezzeria", "Piede"};
        for (std::size_t s = 0; s < 3; ++s)
            if (e.SezioneAttiva[s] && e.S[s] < 1.0f) {
                e.SezioneOk[s] = false;
                v.Voci.push_back(sezioni[s]);
            }
        if (!v.Voci.empty())
            e.Motivi.push_back(v);
    }
    if (pf.CodiceSlu(57) != 0 && pf.CodiceSlu(2) != 0)
        e.Motivi.push_back({"Stabilità elastica", {}});
    if (taglioEseguito) {
        TVoceEsitoPilastro v{"Taglio", {}};
        // When the record says that no shear check was needed, one note takes the place of the
        // list of blocks, whatever their ratios are.
        if (st.VerificaNecessaria) {
            for (int b = 0; b < e.NumBlocchi; ++b)
                if (!e.BloccoOk[static_cast<std::size_t>(b)])
                    v.Voci.push_back("Blocco " + std::to_string(b + 1));
        } else {
            v.Voci.push_back("Verifica non necessaria");
        }
        if (!v.Voci.empty())
            e.Motivi.push_back(v);
        TVoceEsitoPilastro t{"Torsione", {}};
        for (int b = 0; b < e.NumBlocchi; ++b) {
            const float r = LeggiBlocco(st, b, checks::TBloccoStaffe::CoefSicTors);
            // A ratio of 0 or less is left out, so it never counts as a failure: 0.80 is listed, 0
            // and 1.00 are not.
            if (r > 0 && r < 1.0f)
                t.Voci.push_back("Blocco " + std::to_string(b + 1));
        }
        if (!t.Voci.empty())
            e.Motivi.push_back(t);
    }
    {
        TVoceEsitoPilastro v{"Stato Tensionale", {}};
        for (std::size_t k = 0; k < 3; ++k) {
            // A combination is listed when it was run and its code is non-zero, even if no section
            // ratio is below 1. A section whose ratio is below 1 turns to failing here, although
            // its S may be well above 1.
            if (!sle.Bool(S::Tensioni + S::DimTens * k) || pf.CodiceSlu(5 + static_cast<int>(k)) == 0)
                continue;
            v.Voci.push_back(combinazioni[k]);
            for (std::size_t s = 0; s < 3; ++s)
                if (scritte[k][s] && rapporti[k][s] < 1.0f)
                    e.SezioneOk[s] = false;
        }
        if (!v.Voci.empty())
            e.Motivi.push_back(v);
    }
}

void TSessioneManipolazionePilastrata::Salva()
{
    // Collects every editable piece, not just the edited ones, since the checks replace the record
    // of each. The list holds plain pointers into colonne_, which must therefore stay unchanged
    // until both uses below are over.
    std::vector<TColonnaModificata> pezzi;
    for (int i = 0; i < NumPil(); ++i)
        if (Modificabile(i))
            pezzi.push_back({dis_.Pil[static_cast<std::size_t>(i)].NumColonna, colonne_[static_cast<std::size_t>(i)].get()});
    // If this throws, the held moments are not written and FlagModifiche stays set, so the session
    // still counts as unsaved.
    SalvaColonneModificate(pezzi);
    // The records are in place: what their checks keep beside them follows
    // (the joints' hierarchy reads it sealed with these records' results).
    for (const auto& p : pezzi)
        checks::ScriviMomentiMinimiTrattenuti(*p.Colonna);
    FlagModifiche = false;
}

} // namespace drawings
