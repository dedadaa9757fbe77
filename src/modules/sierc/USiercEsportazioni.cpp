#include "modules/sierc/USiercEsportazioni.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <fmt/format.h>

#include "checkdata/strengthening/UConsolidamentiCAM_XLS.h"
#include "modules/sierc/USiercMembri.h"
#include "modules/sierc/USiercPagine.h"
#include "platform/corlin/TFeCalcolo_Nl_Dati.h"
#include "platform/vantor/Errori.h"

namespace fs = std::filesystem;

namespace sierc {

const std::vector<const char*> IntestazioniTraviXLS = {
    "Tipologia Solaio:",
    "Tipologia Trave nel solaio corrente:",
    "Base superiore (1° Sezione)\u00a0 (cm):",
    "Base inferiore (1° Sezione) (cm):",
    "Altezza totale (1° Sezione) (cm):",
    "Altezza ala (1° Sezione) (cm):",
    "Copriferro (1° Sezione) (cm):",
    "Luce campata esterna (1° Sezione) (m):",
    "Lunghezza zona critica (1° Sezione) (cm):",
    "Carico lineare su campata esterna (1° Sezione) (kN/m):",
    "Base superiore (2° Sezione)\u00a0 (cm):",
    "Base inferiore (2° Sezione) (cm):",
    "Altezza totale (2° Sezione) (cm):",
    "Altezza ala (2° Sezione) (cm):",
    "Copriferro (2° Sezione) (cm):",
    "Luce campata interna (2° Sezione) (m):",
    "Lunghezza zona critica (2° Sezione) (cm):",
    "Carico lineare su campata interna (2° Sezione) (kN/m):",
    "Area del 1° strato della 1° sezione (cm²):",
    "Area del 2° strato della 1° sezione (cm²):",
    "Area del 3° strato della 1° sezione (cm²):",
    "Area del 4° strato della 1° sezione (cm²):",
    "Area del 1° strato della 2° sezione (cm²):",
    "Area del 2° strato della 2° sezione (cm²):",
    "Area del 3° strato della 2° sezione (cm²):",
    "Area del 4° strato della 2° sezione (cm²):",
    "Numero barre d'armatura (1° Sezione):",
    "Numero barre d'armatura (2° Sezione):",
    "Diametro minimo Barre (mm):",
    "Lunghezza di sovrapposizione delle armature longitudinali (m):",
    "Diametro barre staffa in zona critica (1° Sezione)\u00a0 (mm):",
    "Diametro barre staffa in zona critica (2° Sezione)\u00a0 (mm):",
    "Numero bracci della staffa in direzione z (1° Sezione):",
    "Numero bracci della staffa in direzione z (2° Sezione):",
    "Passo staffe in zona critica (1° Sezione) (cm):",
    "Passo staffe in zona critica (2° Sezione) (cm):",
    "Momento nella 1° sezione (kNm):",
    "Momento nella 2° sezione (kNm):",
    "Rotazione del nodo della 1° sezione (rad):",
    "Rotazione del nodo della 2° sezione (rad):",
};

const std::vector<const char*> IntestazioniPilastriRettangolariXLS = {
    "Piano",
    "Tipologia pilastro al piano 1",
    "Tipologia pilastro nel piano corrente",
    "Dimensione lungo x (cm):",
    "Dimensione lungo y (cm):",
    "Lunghezza zona critica (cm):",
    "posizione del 1° strato di armatura // a x (cm):",
    "posizione del 2° strato di armatura // a x (cm):",
    "posizione del 3° strato di armatura // a x (cm):",
    "posizione del 4° strato di armatura // a x (cm):",
    "posizione del 1° strato di armatura // a y (cm):",
    "posizione del 2° strato di armatura // a y (cm):",
    "posizione del 3° strato di armatura // a y (cm):",
    "posizione del 4° strato di armatura // a y (cm):",
    "Area del 1° strato di armatura // a x (cm²):",
    "Area del 2° strato di armatura // a x (cm²):",
    "Area del 3° strato di armatura // a x (cm²):",
    "Area del 4° strato di armatura // a x (cm²):",
    "Area del 1° strato di armatura // a y (cm²):",
    "Area del 2° strato di armatura // a y (cm²):",
    "Area del 3° strato di armatura // a y (cm²):",
    "Area del 4° strato di armatura // a y (cm²):",
    "Numero dei ferri:",
    "Diametro minimo barre (mm):",
    "Diametro barre d'angolo (mm):",
    "Lunghezza di sovrapposizione delle armature longitudinali (m):",
    "Diametro barre staffa (mm):",
    "Bracci in X :",
    "Bracci in Y :",
    "Passo staffe in zona critica (cm):",
    "Passo staffe fuori dalla zona critica (cm):",
    "Passo staffe nel nodo (cm):",
    "Taglio nella 1° sezione in direzione X (kN):",
    "Taglio nella 1° sezione in direzione Y (kN):",
    "Momento nella 2° sezione in direzione X (kNm,):",
    "Momento nella 2° sezione in direzione Y (kNm):",
    "Azione assiale(kN):",
    "Spostamento in X del nodo nella 1° sezione (cm):",
    "Spostamento in X del nodo nella 2° sezione (cm):",
    "Spostamento in Y del nodo nella 1° sezione (cm):",
    "Spostamento in Y del nodo nella 2° sezione (cm):",
};

const std::vector<const char*> IntestazioniPilastriCircolariXLS = {
    "Piano",
    "Tipologia pilastro al piano 1",
    "Tipologia pilastro nel piano corrente",
    "Diametro sezione (cm):",
    "Diametro nucleo confinato (cm):",
    "Lunghezza zona critica (cm):",
    "Numero dei ferri:",
    "Diametro barre (mm):",
    "Lunghezza di sovrapposizione delle armature longitudinali (m):",
    "Diametro barre staffa (mm):",
    "Passo staffe in zona critica (cm):",
    "Passo staffe fuori dalla zona critica (cm):",
    "Passo staffe nel nodo (cm):",
    "Taglio nella 1° sezione in direzione X (kN):",
    "Taglio nella 1° sezione in direzione Y (kN):",
    "Momento nella 2° sezione in direzione X (kNm):",
    "Momento nella 2° sezione in direzione Y (kNm):",
    "Azione assiale(kN):",
    "Spostamento in X del nodo nella 1° sezione (cm):",
    "Spostamento in X del nodo nella 2° sezione (cm):",
    "Spostamento in Y del nodo nella 1° sezione (cm):",
    "Spostamento in Y del nodo nella 2° sezione (cm):",
};

const std::vector<const char*> IntestazioniParetiXLS = {
    "Nome Parete",
    "Numero di Piano",
    "Coordinata X del baricentro (m):",
    "Coordinata Y del baricentro (m):",
    "Inclinazione rispetto a X (°):",
    "Tipologia parete?",
    "Lunghezza (m):",
    "Spessore parete (m):",
    "Altezza critica (m):",
    "Lunghezza pilastrino confinato (m):",
    "Copriferro (cm):",
    "Area distribuita verticale (cm²/m):",
    "Numero barre d'armatura verticale al metro:",
    "Diametro minimo barre verticali (mm):",
    "Area distribuita orizzontale (cm²/m):",
    "Numero barre d'armatura orizzontale al metro:",
    "Diametro minimo barre orizzontali (mm):",
    "Numero di cravatte (1/m²):",
    "Area totale delle barre verticali (cm²):",
    "Diametro minimo delle barre verticali (mm):",
    "Numero barre verticali:",
    "Diametro staffe aggiuntive (mm):",
    "Passo staffe nel pilastrino confinato (cm):",
    "Numero di bracci // allo spessore della parete:",
    "Numero di bracci // alla lunghezza della parete:",
    "Momento all'estremo iniziale nel piano della parete (kNm):",
    "Taglio all'estremo iniziale nel piano della parete (kN):",
    "Azione assiale (kN):",
    "Base (cm):",
    "Altezza (cm):",
    "Luce netta (m):",
    "Inclinazione dei fasci di armatura (°):",
    "Armatura fasci di armatura (cm²):",
    "Passo staffe fasci di armatura (cm):",
    "Diametro minimo barre armatura di pelle (mm):",
    "Passo minimo barre armatura di pelle (cm):",
    "Numero barre di bordo:",
    "Diametro barre di bordo (mm):",
    "Taglio di calcolo (kN):",
};

const std::vector<const char*> IntestazioniCarichiXLS = {
    "Numero piano",
    "G1 al m² (kN/m²)",
    "G1 area (m²)",
    "G1 al m (kN/m)",
    "G1 lunghezza (m)",
    "G1 carico concentrato (kN)",
    "G2 al m² (kN/m²)",
    "G2 area (m²)",
    "G2 al m (kN/m)",
    "G2 lunghezza (m)",
    "G2 carico concentrato (kN)",
    "Qk1 carico accidentale (kN/m²)",
    "Qk2 neve (kN/m²)",
    "Qk area (m²)",
};

const std::vector<const char*> IntestazioniGeometriaXLS = {
    "Piano",
    "Quota (m)",
    "Lunghezza(x) (m)",
    "Larghezza(y) (m)",
    "Massa sismica (ton)",
    "Rigidezza lungo x (kN/m)",
    "Rigidezza lungo y (kN/m)",
    "Rigidezza Torsionale (kNm)",
    "Ascissa del centro di massa (m)",
    "Ordinata del centro di massa (m)",
    "Ascissa del centro di rigidezza (m)",
    "Ordinata del centro di rigidezza (m)",
};

const std::vector<const char*> IntestazioniGeometriaParetiXLS = {
    "Larghezza (m)",
    "Altezza (m)",
};

const std::vector<const char*> IntestazioniSpostamentiXLS = {
    "Piano",
    "Spostamento in x per SLO (m)",
    "Spostamento in y per SLO (m)",
    "Spostamento in x per SLD (m)",
    "Spostamento in y per SLD (m)",
    "Spostamento in x per SLV (m)",
    "Spostamento in y per SLV (m)",
    "Spostamento in x per SLC (m)",
    "Spostamento in y per SLC (m)",
};

namespace {

double N(const std::string& t) { return NumeroSierc(t, "esportazione"); }

std::size_t PianiFuoriTerra(const TModuloSierc& m)
{
    const auto& c = m.Sezione(SezCarEComb);
    if (c.size() < 2)
        return 0;
    const double n = N(c[0]) - N(c[1]);
    return n > 0 ? static_cast<std::size_t>(std::llround(n)) : 0;
}

std::size_t NumStatiLimite(const TModuloSierc& m)
{
    std::size_t n = 0;
    for (const bool b : StatiLimiteUsati(m))
        n += b ? 1 : 0;
    return n;
}

// Value i of a section, refused with the section's name when missing.
const std::string& V(const TModuloSierc& m, int sezione, std::size_t i) { return m.Valore(sezione, i); }

// The sheet as every export lays it: cleared, named, the headings in row 0
// turned by 45°.
checkdata::TXLSWorksheet& Foglio(checkdata::TXLSReadWriteII5& xls, const fs::path& file,
                                 const std::vector<const char*>& intestazioni)
{
    xls.Clear();
    xls.SetFilename(file);
    auto& s = xls.GetSheets().Add();
    s.ClearData();
    s.SetName("Foglio1");
    for (std::size_t c = 0; c < intestazioni.size(); ++c)
        s.SetAsString(static_cast<int>(c), 0, intestazioni[c]);
    if (!intestazioni.empty())
        s.GetRange(0, 0, static_cast<int>(intestazioni.size()) - 1, 0).SetRotation(45);
    return s;
}

double Arrotonda2(double v) { return std::round(v * 100) / 100; }

double Sovrapposizione(const std::string& t) { return t.empty() ? 0.0 : NumeroSierc(t, "lunghezza di sovrapposizione"); }

} // namespace

TGrigliaSierc TabellaCarichi(const TModuloSierc& m)
{
    TGrigliaSierc g;
    const std::size_t n = PianiFuoriTerra(m);
    for (std::size_t r = 1; r <= n; ++r) {
        auto& riga = g.emplace_back();
        for (int c = 0; c < ColonneCarichi; ++c)
            riga.push_back(V(m, SezCarEComb, static_cast<std::size_t>(2 + ColonneCarichi * (r - 1) + c)));
    }
    return g;
}

TGrigliaSierc TabellaPiani(const TModuloSierc& m)
{
    TGrigliaSierc g;
    const std::size_t n = PianiFuoriTerra(m);
    for (std::size_t r = 0; r < n; ++r) {
        auto& riga = g.emplace_back();
        for (std::size_t c = 0; c < 12; ++c)
            riga.push_back(V(m, SezGeometria, 5 + 12 * r + c));
    }
    return g;
}

TGrigliaSierc TabellaPareteGeometria(const TModuloSierc& m)
{
    TGrigliaSierc g;
    if (m.Sezione(SezGeometria).empty())
        return g;
    // After the storeys: the two spans, four flags and the two joints.
    const std::size_t p = 5 + 12 * PianiFuoriTerra(m) + 8;
    const double n = N(V(m, SezGeometria, p));
    for (std::size_t w = 0; w < static_cast<std::size_t>(std::max(0.0, n)); ++w)
        g.push_back({V(m, SezGeometria, p + 1 + 2 * w), V(m, SezGeometria, p + 2 + 2 * w)});
    return g;
}

std::array<bool, 4> StatiLimiteUsati(const TModuloSierc& m)
{
    std::array<bool, 4> s{};
    if (m.Sezione(SezInputSismico).size() < 10)
        return s;
    for (std::size_t k = 0; k < 4; ++k)
        s[k] = V(m, SezInputSismico, 3 + 2 * k) == "true";
    return s;
}

TGrigliaSierc TabellaSpostamenti(const TModuloSierc& m)
{
    TGrigliaSierc g;
    if (m.Sezione(SezIdentificazione).empty())
        return g;
    const std::size_t blocco = 1 + 2 * NumStatiLimite(m);
    for (std::size_t r = 0; r < PianiFuoriTerra(m); ++r) {
        auto& riga = g.emplace_back();
        for (std::size_t c = 0; c < blocco; ++c)
            riga.push_back(V(m, SezIdentificazione, 10 + blocco * r + c));
    }
    return g;
}

TModiSierc ModiSierc(const TModuloSierc& m)
{
    TModiSierc r;
    const auto& s = m.Sezione(SezIdentificazione);
    if (s.size() < 2 || s[1] != "1")
        return r;
    // After the storeys' displacements: the eccentricity class and the
    // fixed "4", then the modes' count.
    const std::size_t p = 10 + (1 + 2 * NumStatiLimite(m)) * PianiFuoriTerra(m) + 2;
    if (p >= s.size())
        return r;
    const double n = N(s[p]);
    if (n < 1 || p + 1 + 5 * static_cast<std::size_t>(n) + 4 != s.size())
        return r;
    r.InizioModi = p + 1;
    r.NumModi = static_cast<std::size_t>(n);
    return r;
}

TSpettriSierc SpettriSierc(const TModuloSierc& m)
{
    TSpettriSierc r;
    const auto& s = m.Sezione(SezInputSismico);
    if (s.size() < 12)
        return r;
    const auto f = static_cast<std::size_t>(std::max(0.0, N(s[11])));
    const std::size_t posPunti = 14 + 4 * f;
    if (posPunti >= s.size())
        return r;
    r.NumPuntiSpettro = static_cast<std::size_t>(std::max(0.0, N(s[posPunti])));
    for (std::size_t k = 0; k < f; ++k) {
        r.Nomi.push_back(V(m, SezInputSismico, 12 + 4 * k));
        for (std::size_t c = 0; c < 2; ++c) {
            auto& col = r.Colonne.emplace_back();
            for (std::size_t i = 0; i < r.NumPuntiSpettro; ++i)
                col.push_back(V(m, SezInputSismico, posPunti + 1 + (2 * k + c) * r.NumPuntiSpettro + i));
        }
    }
    return r;
}

void EsportaTabellaXLS(const fs::path& file, const std::vector<const char*>& intestazioni, const TGrigliaSierc& righe)
{
    checkdata::TXLSReadWriteII5 xls;
    auto& s = Foglio(xls, file, intestazioni);
    for (std::size_t r = 0; r < righe.size(); ++r)
        for (std::size_t c = 0; c < righe[r].size(); ++c)
            s.SetAsFloat(static_cast<int>(c), static_cast<int>(r + 1), N(righe[r][c]));
    xls.Write();
}

std::vector<int> ColonneSpostamentiXLS(const std::array<bool, 4>& stati)
{
    const auto [slo, sld, slv, slc] = stati;
    if (slo && sld && slv && slc)
        return {0, 1, 2, 3, 4, 5, 6, 7, 8};
    if (slo && sld && slv)
        return {0, 1, 2, 3, 4, 5, 6};
    if (sld && slv && slc)
        return {0, 3, 4, 5, 6, 7, 8};
    if (sld && slv)
        return {0, 3, 4, 5, 6};
    return {};
}

void EsportaSpostamentiXLS(const fs::path& file, const TGrigliaSierc& righe, const std::array<bool, 4>& stati)
{
    const std::vector<int> colonne = ColonneSpostamentiXLS(stati);
    checkdata::TXLSReadWriteII5 xls;
    auto& s = Foglio(xls, file, IntestazioniSpostamentiXLS);
    for (std::size_t r = 0; r < righe.size(); ++r)
        for (std::size_t c = 0; c < colonne.size() && c < righe[r].size(); ++c)
            s.SetAsFloat(colonne[c], static_cast<int>(r + 1), N(righe[r][c]));
    xls.Write();
}

void EsportaTraviXLS(const fs::path& file, const TModuloSierc& m, const std::string& sovrapposizione)
{
    const double lap = Sovrapposizione(sovrapposizione);
    checkdata::TXLSReadWriteII5 xls;
    auto& s = Foglio(xls, file, IntestazioniTraviXLS);
    const auto& ds = m.Sezione(SezCADatiStrutturali);
    for (std::size_t k = 0; ValoriIniziDatiStrutturali + 2 * k + 1 < ds.size(); ++k) {
        s.SetAsString(0, static_cast<int>(k + 1), ds[ValoriIniziDatiStrutturali + 2 * k]);
        s.SetAsString(1, static_cast<int>(k + 1), ds[ValoriIniziDatiStrutturali + 2 * k + 1]);
    }
    for (std::size_t k = 0; k < NumeroTraviSierc(m); ++k) {
        const int r = static_cast<int>(k + 1);
        for (std::size_t v = 0; v < BloccoDatiTravi; ++v)
            s.SetAsFloat(static_cast<int>(2 + v), r, N(V(m, SezCADatiTravi, k * BloccoDatiTravi + v)));
        const TStratiTraveSierc t = StratiTraveSierc(m, k);
        for (std::size_t sez = 0; sez < 2; ++sez)
            for (std::size_t g = 0; g < 4; ++g)
                s.SetAsFloat(static_cast<int>(18 + 4 * sez + g), r, t.Aree[sez][g]);
        s.SetAsFloat(26, r, static_cast<double>(t.NumBarre[0]));
        s.SetAsFloat(27, r, static_cast<double>(t.NumBarre[1]));
        s.SetAsFloat(28, r, t.DiametroMinimo);
        s.SetAsFloat(29, r, lap);
        const std::size_t trasv[6] = {1, 4, 2, 5, 3, 6};
        for (std::size_t c = 0; c < 6; ++c)
            s.SetAsFloat(static_cast<int>(30 + c), r, N(V(m, SezArmTrasvTravi, k * BloccoArmTrasvTravi + trasv[c] - 1)));
        const std::size_t ris[4] = {1, 3, 2, 4};
        for (std::size_t c = 0; c < 4; ++c)
            s.SetAsFloat(static_cast<int>(36 + c), r, N(V(m, SezTraviRisult, k * BloccoTraviRisult + ris[c] - 1)));
    }
    xls.Write();
}

namespace {

// Storey and the two position texts of a column, columns 0 to 2.
void TestaPilastro(checkdata::TXLSWorksheet& s, int r, const TModuloSierc& m, std::size_t k)
{
    s.SetAsFloat(0, r, N(V(m, SezCAPilastri, k * BloccoCAPilastri)));
    for (int c = 0; c < 2; ++c)
        s.SetAsString(1 + c, r,
                      DescrTipoPilastro(static_cast<int>(
                          std::llround(N(V(m, SezCADatiPilastri, k * BloccoCADatiPilastri + static_cast<std::size_t>(c)))))));
}

void CodaPilastro(checkdata::TXLSWorksheet& s, int r, int primaColonna, const TModuloSierc& m, std::size_t k)
{
    for (std::size_t v = 0; v < BloccoPilastriRisult; ++v)
        s.SetAsFloat(primaColonna + static_cast<int>(v), r, N(V(m, SezPilastriRisult, k * BloccoPilastriRisult + v)));
}

// A tie value the data file leaves empty (a joint spacing neither the joint
// check nor the column gives) stays a blank cell for the engineer to fill.
void TrasversalePilastro(checkdata::TXLSWorksheet& s, int c, int r, const std::string& t)
{
    if (!t.empty())
        s.SetAsFloat(c, r, N(t));
}

bool FormaPilastro(const TModuloSierc& m, std::size_t k, const char* forma)
{
    return V(m, SezCAPilastri, k * BloccoCAPilastri + 2) == forma;
}

} // namespace

void EsportaPilastriRettangolariXLS(const fs::path& file, const TModuloSierc& m, const std::string& sovrapposizione)
{
    const double lap = Sovrapposizione(sovrapposizione);
    checkdata::TXLSReadWriteII5 xls;
    auto& s = Foglio(xls, file, IntestazioniPilastriRettangolariXLS);
    int r = 0;
    for (std::size_t k = 0; k < NumeroPilastriSierc(m); ++k) {
        if (!FormaPilastro(m, k, "Rettangolare"))
            continue;
        ++r;
        TestaPilastro(s, r, m, k);
        for (std::size_t v = 3; v <= 5; ++v)
            s.SetAsFloat(static_cast<int>(v), r, N(V(m, SezCADatiPilastri, k * BloccoCADatiPilastri + v - 1)));
        const std::vector<double> p = NumeriListaBarre(V(m, SezArmLongPilastri, k * BloccoArmLongPilastri));
        const std::vector<double> d = NumeriListaBarre(V(m, SezArmLongPilastri, k * BloccoArmLongPilastri + 1));
        const TStratiPilastro st = StratiPilastro(p, d);
        int c = 6;
        for (const TStratiAsse* g : {&st.ParalleliX, &st.ParalleliY})
            for (const double x : {g->Min, g->Livello1, g->Livello2, g->Max})
                s.SetAsFloat(c++, r, Arrotonda2(x));
        for (const TStratiAsse* g : {&st.ParalleliX, &st.ParalleliY})
            for (const double a : g->Aree)
                s.SetAsFloat(c++, r, Arrotonda2(a));
        s.SetAsFloat(22, r, static_cast<double>(d.size()));
        s.SetAsFloat(23, r, d.empty() ? 0.0 : std::round(*std::min_element(d.begin(), d.end())));
        s.SetAsFloat(24, r, d.empty() ? 0.0 : std::round(d.front()));
        s.SetAsFloat(25, r, lap);
        const std::size_t inizio = PosizioneStaffePilastro(m, k);
        const std::size_t trasv[6] = {1, 2, 3, 5, 4, 6};
        for (std::size_t t = 0; t < 6; ++t)
            TrasversalePilastro(s, 26 + static_cast<int>(t), r, V(m, SezArmTrasvPilastri, inizio + trasv[t] - 1));
        CodaPilastro(s, r, 32, m, k);
    }
    xls.Write();
}

void EsportaPilastriCircolariXLS(const fs::path& file, const TModuloSierc& m, const std::string& sovrapposizione)
{
    const double lap = Sovrapposizione(sovrapposizione);
    checkdata::TXLSReadWriteII5 xls;
    auto& s = Foglio(xls, file, IntestazioniPilastriCircolariXLS);
    int r = 0;
    for (std::size_t k = 0; k < NumeroPilastriSierc(m); ++k) {
        if (!FormaPilastro(m, k, "Circolare"))
            continue;
        ++r;
        TestaPilastro(s, r, m, k);
        // The data file keeps the diameters and the critical zone in cm.
        for (std::size_t v = 3; v <= 5; ++v)
            s.SetAsFloat(static_cast<int>(v), r, std::round(N(V(m, SezCADatiPilastri, k * BloccoCADatiPilastri + v - 1))));
        for (std::size_t v = 0; v < 2; ++v) {
            const TVetStr pezzi = DividiStringa(V(m, SezArmLongPilastri, k * BloccoArmLongPilastri + v), '@');
            s.SetAsFloat(static_cast<int>(6 + v), r, pezzi.empty() ? 0.0 : N(pezzi[0]));
        }
        s.SetAsFloat(8, r, lap);
        const std::size_t inizio = PosizioneStaffePilastro(m, k);
        const std::size_t trasv[4] = {1, 2, 4, 3};
        for (std::size_t t = 0; t < 4; ++t)
            TrasversalePilastro(s, 9 + static_cast<int>(t), r, V(m, SezArmTrasvPilastri, inizio + trasv[t] - 1));
        CodaPilastro(s, r, 13, m, k);
    }
    xls.Write();
}

void EsportaParetiXLS(const fs::path& file, const TModuloSierc& m)
{
    checkdata::TXLSReadWriteII5 xls;
    auto& s = Foglio(xls, file, IntestazioniParetiXLS);
    for (std::size_t i = 0; i < NumeroParetiSierc(m); ++i) {
        const int r = static_cast<int>(i + 1);
        s.SetAsString(0, r, V(m, SezCAPareti, i * BloccoCAPareti + 1));
        s.SetAsFloat(1, r, std::round(N(V(m, SezCAPareti, i * BloccoCAPareti))));
        for (std::size_t v = 1; v <= BloccoCADatiPareti; ++v) {
            const std::string& t = V(m, SezCADatiPareti, i * BloccoCADatiPareti + v - 1);
            const int c = static_cast<int>(v + 1);
            if (v == 4)
                s.SetAsString(c, r, TipologiaPareteSierc(t));
            else if (v == 11 || v == 14 || v == 19)
                s.SetAsFloat(c, r, std::round(N(t)));
            else
                s.SetAsFloat(c, r, N(t)); // the coupling beam's shear too: kN, as written
        }
    }
    xls.Write();
}

std::vector<std::string> TestoSpettro(const TModuloSierc& m, std::size_t spettro)
{
    const TSpettriSierc s = SpettriSierc(m);
    if (spettro < 1 || 2 * spettro > s.Colonne.size())
        throw vantor::EMovra(fmt::format("Spettro {} non presente nei dati SI-ERC.", spettro));
    std::vector<std::string> r;
    for (std::size_t i = 0; i < s.NumPuntiSpettro; ++i)
        r.push_back(s.Colonne[2 * spettro - 2][i] + "\t" + s.Colonne[2 * spettro - 1][i]);
    return r;
}

std::vector<std::string> TestoModi(const TModuloSierc& m)
{
    const TModiSierc d = ModiSierc(m);
    std::vector<std::string> r;
    for (std::size_t a = 0; a < d.NumModi; ++a) {
        std::string riga;
        for (std::size_t k = 1; k <= 4; ++k)
            riga += (k > 1 ? "\t" : "") + V(m, SezIdentificazione, d.InizioModi + 5 * a + k);
        r.push_back(riga);
    }
    return r;
}

std::vector<std::string> TestoCurvaPushover(const std::vector<std::pair<double, double>>& curva)
{
    std::vector<std::string> r;
    for (std::size_t i = 0; i < curva.size(); ++i) {
        if (i > 0 && curva[i].first == curva[i - 1].first)
            continue;
        r.push_back(fmt::format("{:.10f}\t{:.6f}", curva[i].first / 100, curva[i].second / 100));
    }
    return r;
}

std::vector<std::string> AnalisiPushoverSierc(const fs::path& nomeCalcolo)
{
    std::vector<std::string> r;
    std::vector<corlin::TDirAnalisiNL> elenco;
    if (nomeCalcolo.empty() || !corlin::TFeCalcolo_Nl_Dati::LeggeElencoCalcoli(nomeCalcolo, elenco))
        return r;
    for (const auto d : elenco) {
        const int k = static_cast<int>(d);
        r.push_back(corlin::DirAnalisiNLValida(k) ? corlin::FeCalcolo_Nl_DirAnalisiNL_Info[static_cast<std::size_t>(k)].Descr
                                                  : fmt::format("Analisi {}", k));
    }
    return r;
}

std::vector<std::string> TestoPushoverSierc(const fs::path& nomeCalcolo, int analisi)
{
    corlin::TFeCalcolo_Nl_Dati d;
    corlin::TDirAnalisiNL dir{};
    if (nomeCalcolo.empty() || !d.LeggeDaFile(nomeCalcolo, analisi, dir))
        throw vantor::EMovra(fmt::format("Analisi pushover {} non presente tra i risultati del calcolo.", analisi));
    std::vector<std::pair<double, double>> curva;
    for (const auto& p : d.CurvaCapacita)
        curva.emplace_back(p.X, p.Y);
    return TestoCurvaPushover(curva);
}

void ScriviTestoSierc(const fs::path& file, const std::vector<std::string>& righe)
{
    ScriviRigheFile(file, righe);
}

} // namespace sierc
