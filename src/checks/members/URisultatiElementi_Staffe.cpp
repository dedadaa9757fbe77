// The ties of a span or a column read from and edited into its record.
#include "checks/members/URisultatiElementi_Staffe.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "checkdata/sections/ULegatureColonna.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/vantor/Errori.h"

namespace checks {

static_assert(checkdata::TCampataTaglioSLU::Staffe == checkdata::TColonnaTaglioSLU::Staffe);

namespace {

// The stirrup layout inside an ultimate shear block (span or column: the
// layout sits at the same offset in both).
uint8_t* StaffeBloccoTaglioCA(uint8_t* taglio) { return taglio + checkdata::TCampataTaglioSLU::Staffe; }

std::optional<TStaffeElementoCA> LeggiStaffeBloccoCA(const uint8_t* taglio, bool eseguita)
{
    if (!eseguita)
        return std::nullopt;
    const uint8_t* p = taglio + checkdata::TCampataTaglioSLU::Staffe;
    const auto st = checkdata::TStaffature::Leggi(p);
    if (st.NumBlocchi < 1 || st.NumBlocchi > 3 || st.Dia == 0)
        return std::nullopt;
    TStaffeElementoCA s;
    s.Diametro = st.Dia;
    s.Bracci = st.NumBracci;
    s.BracciY = st.NumBracciY;
    s.NumZone = st.NumBlocchi;
    for (int b = 1; b <= st.NumBlocchi; ++b) {
        const float passo = st.Passo(b), lung = st.LunghezzaTratto(b);
        if (!(passo > 0) || !std::isfinite(passo))
            return std::nullopt;
        s.Passi[static_cast<std::size_t>(b - 1)] = passo;
        s.Lunghezze[static_cast<std::size_t>(b - 1)] = std::isfinite(lung) ? lung / 10.0f : 0.0f;
    }
    s.Date = (p[OffMarcaStaffeDate] & MarcaStaffeDate) != 0;
    s.LunghezzeDate = s.Date && (p[OffMarcaStaffeDate] & MarcaLunghezzeDate) != 0;
    return s;
}

void ControllaStaffeModificate(const TStaffeElementoCA& s, const TStaffeElementoCA& prima, bool bracciY)
{
    if (s.Diametro < 6 || s.Diametro > 20)
        throw vantor::EMovra("Diametro delle staffe di " + std::to_string(s.Diametro) +
                             " mm fuori dai limiti 6-20 mm: staffe non modificate.");
    if (s.Bracci < 2 || s.Bracci > 10 || (bracciY && (s.BracciY < 2 || s.BracciY > 10)))
        throw vantor::EMovra("Numero di bracci delle staffe fuori dai limiti 2-10: staffe non modificate.");
    if (s.NumZone != prima.NumZone)
        throw vantor::EMovra("Le zone delle staffe sono " + std::to_string(prima.NumZone) +
                             ", come le ha disposte la verifica: staffe non modificate.");
    for (int b = 0; s.LunghezzeDate && b < s.NumZone; ++b) {
        const float l = s.Lunghezze[static_cast<std::size_t>(b)];
        if (!(l > 0) || !std::isfinite(l))
            throw vantor::EMovra("Lunghezza della zona " + std::to_string(b + 1) +
                                 " delle staffe non positiva: staffe non modificate.");
    }
    for (int b = 0; b < s.NumZone; ++b) {
        const float p = s.Passi[static_cast<std::size_t>(b)];
        if (!(p >= 50.0f && p <= 400.0f))
            throw vantor::EMovra("Passo delle staffe della zona " + std::to_string(b + 1) + " di " +
                                 std::to_string(std::lround(std::isfinite(p) ? p : 0.0f)) +
                                 " mm fuori dai limiti 50-400 mm: staffe non modificate.");
    }
}

// The designed ties the record held when the user first gave his own, kept
// in bytes the zone entries leave free (192 on, after the mark and the
// critical length): in each zone entry its spacing, end abscissa and
// length; in the first also the diameter and the legs and a byte saying the
// copy is there. A check run rewrites the block and the copy with it.
using Sz = checkdata::TStaffature;
constexpr std::size_t OffCopiaZona = 192, OffCopiaDia = 204, OffCopiaBracci = 205, OffCopiaBracciY = 206,
                      OffCopiaPresente = 207;

uint8_t* ZonaStaffe(uint8_t* p, int b) { return p + Sz::OffSect + Sz::DimBlocco * static_cast<std::size_t>(b); }

void CopiaStaffeProgettate(uint8_t* p)
{
    uint8_t* z1 = ZonaStaffe(p, 0);
    if ((p[OffMarcaStaffeDate] & MarcaStaffeDate) != 0 || z1[OffCopiaPresente] != 0)
        return;
    for (int b = 0; b < 3; ++b) {
        uint8_t* z = ZonaStaffe(p, b);
        std::memcpy(z + OffCopiaZona, z + Sz::OffPasso, 8); // spacing and end abscissa
        std::memcpy(z + OffCopiaZona + 8, z + Sz::OffLunghezzaTratto, 4);
    }
    z1[OffCopiaDia] = p[Sz::OffDia];
    z1[OffCopiaBracci] = p[Sz::OffNumBracci];
    z1[OffCopiaBracciY] = p[Sz::OffNumBracciY];
    z1[OffCopiaPresente] = 1;
}

bool RipristinaStaffeBloccoCA(uint8_t* taglio)
{
    uint8_t* p = StaffeBloccoTaglioCA(taglio);
    uint8_t* z1 = ZonaStaffe(p, 0);
    const bool date = (p[OffMarcaStaffeDate] & MarcaStaffeDate) != 0;
    if (z1[OffCopiaPresente] != 0) {
        for (int b = 0; b < 3; ++b) {
            uint8_t* z = ZonaStaffe(p, b);
            std::memcpy(z + Sz::OffPasso, z + OffCopiaZona, 8);
            std::memcpy(z + Sz::OffLunghezzaTratto, z + OffCopiaZona + 8, 4);
            std::memset(z + OffCopiaZona, 0, 12);
        }
        p[Sz::OffDia] = z1[OffCopiaDia];
        p[Sz::OffNumBracci] = z1[OffCopiaBracci];
        p[Sz::OffNumBracciY] = z1[OffCopiaBracciY];
        std::memset(z1 + OffCopiaDia, 0, 4);
    }
    p[OffMarcaStaffeDate] = 0;
    return date;
}

void ScriviStaffeBloccoCA(uint8_t* taglio, const TStaffeElementoCA& s, bool bracciY)
{
    uint8_t* p = StaffeBloccoTaglioCA(taglio);
    CopiaStaffeProgettate(p);
    auto st = checkdata::TStaffature::Leggi(p);
    st.Dia = static_cast<uint8_t>(s.Diametro);
    st.NumBracci = static_cast<uint8_t>(s.Bracci);
    if (bracciY)
        st.NumBracciY = static_cast<uint8_t>(s.BracciY);
    for (int b = 1; b <= s.NumZone; ++b)
        st.SetZona(b, s.Passi[static_cast<std::size_t>(b - 1)],
                   s.LunghezzeDate ? s.Lunghezze[static_cast<std::size_t>(b - 1)] * 10.0f : st.LunghezzaTratto(b));
    st.Scrivi(p);
    p[OffMarcaStaffeDate] = s.LunghezzeDate ? MarcaStaffeDate | MarcaLunghezzeDate : MarcaStaffeDate;
}

float LunghezzaCriticaBloccoCA(const uint8_t* taglio)
{
    float l = 0;
    std::memcpy(&l, taglio + checkdata::TCampataTaglioSLU::Staffe + OffLunghezzaCriticaStaffe, sizeof l);
    return std::isfinite(l) && l > 0 ? l : 0.0f;
}

} // namespace

std::optional<TStaffeElementoCA> StaffeCampataCA(const checkdata::TCampata& c)
{
    if (c.Mater != checkdata::MatCA)
        return std::nullopt;
    const auto t = c.Mat_CA.Taglio(0);
    return LeggiStaffeBloccoCA(t.data(), t.Bool(checkdata::TCampataTaglioSLU::Eseguita));
}

std::optional<TStaffeElementoCA> StaffeColonnaCA(const checkdata::TColonna& c)
{
    if (c.Mater != checkdata::MatCA || c.Mat_CA.SezComp)
        return std::nullopt;
    const auto t = c.Mat_CA.Taglio(0);
    return LeggiStaffeBloccoCA(t.data(), t.Bool(checkdata::TColonnaTaglioSLU::Eseguita));
}

namespace {

// Ties marked as the user's that the record cannot give back (a damaged
// record): the element is not checked rather than checked with ties the
// user never gave.
std::optional<TStaffeElementoCA> StaffeDateBloccoCA(const std::optional<TStaffeElementoCA>& s, const uint8_t* taglio,
                                                   const char* elemento)
{
    // A block that did not run (a coupling beam's, whose shear the
    // diagonals carry) holds no ties of anyone.
    const bool marcate = taglio[checkdata::TCampataTaglioSLU::Eseguita] != 0 &&
                         (taglio[checkdata::TCampataTaglioSLU::Staffe + OffMarcaStaffeDate] & MarcaStaffeDate) != 0;
    if (!marcate)
        return std::nullopt;
    if (!s)
        throw vantor::EMovra(std::string("Staffe assegnate ") + elemento +
                             " non leggibili (diametro, zone o passi non validi): assegnarle di nuovo nella finestra "
                             "dei risultati. Verifica non eseguita.");
    return s;
}

} // namespace

std::optional<TStaffeElementoCA> StaffeDateCampataCA(const checkdata::TCampata& c)
{
    if (c.Mater != checkdata::MatCA)
        return std::nullopt;
    return StaffeDateBloccoCA(StaffeCampataCA(c), c.Mat_CA.Taglio(0).data(), "della trave");
}

std::optional<TStaffeElementoCA> StaffeDateColonnaCA(const checkdata::TColonna& c)
{
    if (c.Mater != checkdata::MatCA || c.Mat_CA.SezComp)
        return std::nullopt;
    return StaffeDateBloccoCA(StaffeColonnaCA(c), c.Mat_CA.Taglio(0).data(), "del pilastro");
}

float LunghezzaCriticaStaffeCampataCA(const checkdata::TCampata& c)
{
    if (c.Mater != checkdata::MatCA)
        return 0;
    const auto t = c.Mat_CA.Taglio(0);
    return t.Bool(checkdata::TCampataTaglioSLU::Eseguita) ? LunghezzaCriticaBloccoCA(t.data()) : 0.0f;
}

float LunghezzaCriticaStaffeColonnaCA(const checkdata::TColonna& c)
{
    if (c.Mater != checkdata::MatCA || c.Mat_CA.SezComp)
        return 0;
    const auto t = c.Mat_CA.Taglio(0);
    return t.Bool(checkdata::TColonnaTaglioSLU::Eseguita) ? LunghezzaCriticaBloccoCA(t.data()) : 0.0f;
}

void ControllaZoneCriticheCA(const TStaffeElementoCA& s, float lcr, float luce, const std::string& elemento,
                             const char* clausola, bool colonna)
{
    if (s.NumZone != 3)
        return;
    auto cm = [](float v) {
        // To the millimetre, as the inspector shows it.
        const long mm = std::lround(v * 10.0f);
        return std::to_string(mm / 10) + (mm % 10 != 0 ? "," + std::to_string(std::labs(mm % 10)) : "") + " cm";
    };
    for (std::size_t k : {std::size_t{0}, std::size_t{2}}) {
        const float l = s.Lunghezze[k];
        if (lcr > 0 && std::lround(l * 10.0f) < std::lround(lcr * 10.0f)) {
            const char* zona = colonna ? (k == 0 ? "di testa" : "di piede") : (k == 0 ? "iniziale" : "finale");
            throw vantor::EMovra("Zona critica " + std::string(zona) + " delle staffe " + elemento + " lunga " + cm(l) +
                                 ": la lunghezza critica minima è " + cm(lcr) + " (" + clausola +
                                 "). Staffe non modificate.");
        }
    }
    if (luce > 0 && std::lround((s.Lunghezze[0] + s.Lunghezze[2]) * 10.0f) > std::lround(luce * 10.0f))
        throw vantor::EMovra("Le zone critiche delle staffe " + elemento + " (" + cm(s.Lunghezze[0]) + " e " +
                             cm(s.Lunghezze[2]) + ") superano la luce di " + cm(luce) + ". Staffe non modificate.");
}

void ImpostaStaffeCampataCA(checkdata::TCampata& c, const TStaffeElementoCA& s)
{
    const auto prima = StaffeCampataCA(c);
    if (!prima)
        throw vantor::EMovra("Staffe della trave non registrate: eseguire le verifiche");
    ControllaStaffeModificate(s, *prima, false);
    if (s.LunghezzeDate)
        ControllaZoneCriticheCA(s, LunghezzaCriticaStaffeCampataCA(c), 0, "della trave", "NTC 2018 §7.4.6.1.1",
                                false);
    ScriviStaffeBloccoCA(c.Mat_CA.Taglio(0).data(), s, false);
}

void ImpostaStaffeColonnaCA(checkdata::TColonna& c, const TStaffeElementoCA& s)
{
    const auto prima = StaffeColonnaCA(c);
    if (!prima)
        throw vantor::EMovra("Staffe del pilastro non registrate: eseguire le verifiche");
    ControllaStaffeModificate(s, *prima, true);
    if (s.LunghezzeDate)
        ControllaZoneCriticheCA(s, LunghezzaCriticaStaffeColonnaCA(c), 0, "del pilastro", "NTC 2018 §7.4.6.1.2",
                                true);
    ScriviStaffeBloccoCA(c.Mat_CA.Taglio(0).data(), s, true);
}

bool RipristinaStaffeCampataCA(checkdata::TCampata& c)
{
    if (c.Mater != checkdata::MatCA)
        return false;
    const auto t = c.Mat_CA.Taglio(0);
    if (!t.Bool(checkdata::TCampataTaglioSLU::Eseguita))
        return false;
    return RipristinaStaffeBloccoCA(t.data());
}

double PassoMassimoStaffeCampataCA(const TDettagliStaffeCA& d, const TStaffeElementoCA& s, bool critica)
{
    const double aLeg = 3.14159265358979 * s.Diametro * s.Diametro / 4.0;
    double p = std::min({0.8 * d.d, 1000.0 / 3.0, d.b > 0 ? s.Bracci * aLeg * 1000.0 / (1.5 * d.b) : 1e30});
    if (critica && (d.ClasseDuttilita == 1 || d.ClasseDuttilita == 2)) {
        const bool alta = d.ClasseDuttilita == 1;
        p = std::min({p, d.d / 4.0, alta ? 175.0 : 225.0, 24.0 * s.Diametro});
        if (d.DiamLongMin > 0)
            p = std::min(p, (alta ? 6.0 : 8.0) * d.DiamLongMin);
    }
    return p;
}

double PassoMassimoStaffeColonnaCA(const TDettagliStaffeCA& d, const TStaffeElementoCA& s, bool critica)
{
    double p = 250.0;
    if (d.DiamLongMin > 0)
        p = std::min(p, 12.0 * d.DiamLongMin);
    if (critica && (d.ClasseDuttilita == 1 || d.ClasseDuttilita == 2)) {
        checkdata::TDettagliStaffe z;
        z.AltaDuttilita = d.ClasseDuttilita == 1;
        z.b0min = d.NucleoMin;
        z.diamLongMin = d.DiamLongMin;
        z.diamStaffa = s.Diametro;
        p = std::min(p, checkdata::PassoMassimoZonaCritica(z));
    }
    return p;
}

namespace {

template <class F>
uint8_t CodiceDettagliStaffeCA(const TStaffeElementoCA& s, F massimo)
{
    for (int z = 0; z < s.NumZone; ++z) {
        // The ends are critical: the first and last of three zones, the
        // only one of one.
        const bool estremo = s.NumZone == 1 || z != 1;
        const double lim = massimo(estremo);
        if (s.Passi[static_cast<std::size_t>(z)] > lim + 0.5)
            return estremo ? 152 : 153;
    }
    return 0;
}

} // namespace

uint8_t CodiceDettagliStaffeCampataCA(const TDettagliStaffeCA& d, const TStaffeElementoCA& s)
{
    return CodiceDettagliStaffeCA(s, [&](bool critica) { return PassoMassimoStaffeCampataCA(d, s, critica); });
}

uint8_t CodiceDettagliStaffeColonnaCA(const TDettagliStaffeCA& d, const TStaffeElementoCA& s)
{
    return CodiceDettagliStaffeCA(s, [&](bool critica) { return PassoMassimoStaffeColonnaCA(d, s, critica); });
}

void SegnaStaffeDateCampataCA(checkdata::TCampata& c, bool lunghezze)
{
    const auto t = c.Mat_CA.Taglio(0);
    if (t.Bool(checkdata::TCampataTaglioSLU::Eseguita))
        StaffeBloccoTaglioCA(t.data())[OffMarcaStaffeDate] =
            lunghezze ? MarcaStaffeDate | MarcaLunghezzeDate : MarcaStaffeDate;
}

void SegnaStaffeDateColonnaCA(checkdata::TColonna& c, bool lunghezze)
{
    const auto t = c.Mat_CA.Taglio(0);
    if (t.Bool(checkdata::TColonnaTaglioSLU::Eseguita))
        StaffeBloccoTaglioCA(t.data())[OffMarcaStaffeDate] =
            lunghezze ? MarcaStaffeDate | MarcaLunghezzeDate : MarcaStaffeDate;
}

namespace {

std::vector<uint8_t> LayoutBloccoCA(const uint8_t* taglio, bool ha)
{
    if (!ha)
        return {};
    const uint8_t* p = taglio + checkdata::TCampataTaglioSLU::Staffe;
    return {p, p + checkdata::TStaffature::Dimensione};
}

void PortaLayoutBloccoCA(uint8_t* taglio, const std::vector<uint8_t>& layout)
{
    if (layout.size() != checkdata::TStaffature::Dimensione)
        return;
    uint8_t* p = StaffeBloccoTaglioCA(taglio);
    std::memcpy(p, layout.data(), layout.size());
    p[OffMarcaStaffeDate] = static_cast<uint8_t>(p[OffMarcaStaffeDate] | MarcaStaffeCorsa);
}

std::optional<TStaffeElementoCA> StaffeCorsaBloccoCA(const uint8_t* taglio)
{
    if ((taglio[checkdata::TCampataTaglioSLU::Staffe + OffMarcaStaffeDate] & MarcaStaffeCorsa) == 0)
        return std::nullopt;
    auto s = LeggiStaffeBloccoCA(taglio, true);
    if (!s)
        return std::nullopt;
    // The zones as the plain run laid them: lengths the step checks as given.
    bool lunghezze = true;
    for (int b = 0; b < s->NumZone; ++b)
        lunghezze = lunghezze && s->Lunghezze[static_cast<std::size_t>(b)] > 0;
    s->LunghezzeDate = lunghezze;
    return s;
}

} // namespace

std::vector<uint8_t> LayoutStaffeCampataCA(const checkdata::TCampata& c)
{
    return LayoutBloccoCA(c.Mat_CA.Taglio(0).data(), StaffeCampataCA(c).has_value());
}

std::vector<uint8_t> LayoutStaffeColonnaCA(const checkdata::TColonna& c)
{
    return LayoutBloccoCA(c.Mat_CA.Taglio(0).data(), StaffeColonnaCA(c).has_value());
}

void PortaStaffeCorsaCampataCA(checkdata::TCampata& c, const std::vector<uint8_t>& layout)
{
    if (c.Mater == checkdata::MatCA)
        PortaLayoutBloccoCA(c.Mat_CA.Taglio(0).data(), layout);
}

void PortaStaffeCorsaColonnaCA(checkdata::TColonna& c, const std::vector<uint8_t>& layout)
{
    if (c.Mater == checkdata::MatCA && !c.Mat_CA.SezComp)
        PortaLayoutBloccoCA(c.Mat_CA.Taglio(0).data(), layout);
}

std::optional<TStaffeElementoCA> StaffeCorsaCampataCA(const checkdata::TCampata& c)
{
    if (c.Mater != checkdata::MatCA)
        return std::nullopt;
    return StaffeCorsaBloccoCA(c.Mat_CA.Taglio(0).data());
}

std::optional<TStaffeElementoCA> StaffeCorsaColonnaCA(const checkdata::TColonna& c)
{
    if (c.Mater != checkdata::MatCA || c.Mat_CA.SezComp)
        return std::nullopt;
    return StaffeCorsaBloccoCA(c.Mat_CA.Taglio(0).data());
}

uint8_t MarcaStaffeCampataCA(const checkdata::TCampata& c)
{
    return c.Mater == checkdata::MatCA ? StaffeBloccoTaglioCA(c.Mat_CA.Taglio(0).data())[OffMarcaStaffeDate] : 0;
}

uint8_t MarcaStaffeColonnaCA(const checkdata::TColonna& c)
{
    return c.Mater == checkdata::MatCA && !c.Mat_CA.SezComp
               ? StaffeBloccoTaglioCA(c.Mat_CA.Taglio(0).data())[OffMarcaStaffeDate]
               : 0;
}

void RimettiMarcaStaffeCampataCA(checkdata::TCampata& c, uint8_t marca)
{
    if (c.Mater == checkdata::MatCA)
        StaffeBloccoTaglioCA(c.Mat_CA.Taglio(0).data())[OffMarcaStaffeDate] = marca;
}

void RimettiMarcaStaffeColonnaCA(checkdata::TColonna& c, uint8_t marca)
{
    if (c.Mater == checkdata::MatCA && !c.Mat_CA.SezComp)
        StaffeBloccoTaglioCA(c.Mat_CA.Taglio(0).data())[OffMarcaStaffeDate] = marca;
}

} // namespace checks
