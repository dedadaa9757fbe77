#include "modules/ovrum/UOvrumImporta.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <system_error>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/contract/URecordControlliStruttura.h"
#include "modules/ovrum/UOvrumImmagini.h"
#include "modules/ovrum/UOvrumListe.h"
#include "modules/ovrum/UOvrumStampa.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_utils_Vincoli.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/DatiRiferimento.h"
#include "platform/vantor/Errori.h"
#include "report/annexes/URelazione_Geotecnica.h"

namespace ovrum {

namespace fs = std::filesystem;

const char* const TestoRiepilogoNonImportato =
    "Dati per il \"Riassunto dei Risultati\" non importati! Rifare calcolo e verifiche ";
const char* const TestoCalcoloNonEffettuato = "IL CALCOLO NON E' STATO EFFETTUATO! RIFARE IL CALCOLO ";

namespace {

using TS = TSegnalazione;

// Where a limit state's hazard lies in the site-spectrum block.
constexpr std::size_t PosPericolosita(TStatoSpettro s) { return static_cast<std::size_t>(s) * 32; }

// ASCII letters to lower case; the accented letters of the names compare
// as they are written.
std::string MinuscoloVoce(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Rifila(const std::string& s)
{
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return {};
    const auto b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// The province as the list writes it: trimmed, lower case, the first
// letter and every letter after a blank in capitals.
std::string NomeProvincia(const std::string& s)
{
    std::string t = MinuscoloVoce(Rifila(s));
    bool inizio = true;
    for (char& c : t) {
        if (inizio && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        inizio = c == ' ';
    }
    return t;
}

int CercaVoce(const std::vector<std::string>& voci, const std::string& nome)
{
    const std::string n = MinuscoloVoce(nome);
    for (std::size_t i = 0; i < voci.size(); ++i)
        if (MinuscoloVoce(voci[i]) == n)
            return static_cast<int>(i);
    return -1;
}

std::string Fisso2(double v)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

std::string PrimiCaratteri(const std::string& s, int n) { return Corta(s, n); }

// The parties of the report and what the model's heading holds of them.
struct TVoceSoggetto {
    std::string TSoggetti::*campo;
    std::string (*valore)(const nubrel::TIntestazione&);
    bool provincia;
    const char* importato;
    const char* mancante;
    int capacita;
};

std::string Vuoto(const nubrel::TIntestazione&) { return {}; }

const std::vector<TVoceSoggetto>& VociSoggetti()
{
    using I = nubrel::TIntestazione;
    static const std::vector<TVoceSoggetto> v = {
        {&TSoggetti::Committente, [](const I& i) { return i.Committente; }, false, "Nome e Cognome Committente",
         "Nome e Cognome Committente non importati perchè mancanti o errati", 200},
        {&TSoggetti::Ind_Comm, Vuoto, false, "Indirizzo Committente",
         "Indirizzo Committente non importato perchè mancante o errato", 200},
        {&TSoggetti::Citta_Comm, Vuoto, false, "Città Committente",
         "Città Committente non importata perchè mancante o errata", 100},
        {&TSoggetti::Prov_Comm, Vuoto, true, "Provincia Committente",
         "Provincia Committente non importata perchè mancante o errata", 50},
        {&TSoggetti::Tel_Comm, Vuoto, false, "Telefono Committente",
         "Telefono Committente non importato perchè mancante o errato", 20},
        {&TSoggetti::Qual_Prog, Vuoto, false, "Qualifica Progettista",
         "Qualifica Progettista non importata perchè mancante o errata", 50},
        {&TSoggetti::Progettista, [](const I& i) { return i.Progettista; }, false, "Nome e Cognome Progettista",
         "Nome e Cognome Progettista non importati perchè mancanti o errati", 200},
        {&TSoggetti::Ind_Prog, Vuoto, false, "Indirizzo Progettista",
         "Indirizzo Progettista non importato perchè mancante o errato", 200},
        {&TSoggetti::Citta_Prog, Vuoto, false, "Città Progettista",
         "Città Progettista non importata perchè mancante o errata", 100},
        {&TSoggetti::Prov_Prog, Vuoto, true, "Provincia Progettista",
         "Provincia Progettista non importata perchè mancante o errata", 50},
        {&TSoggetti::Tel_Prog, Vuoto, false, "Telefono Progettista",
         "Telefono Progettista non importata perchè mancante o errata", 20},
        {&TSoggetti::Qual_Calc, Vuoto, false, "Qualifica Progettista Strutturale",
         "Qualifica Progettista Strutturale non importata perchè mancante o errata", 50},
        {&TSoggetti::Calcolatore, [](const I& i) { return i.ProgettistaStrutture; }, false,
         "Nome e Cognome Progettista Strutturale",
         "Nome e Cognome Progettista Strutturale non importati perchè mancanti o errati", 200},
        {&TSoggetti::Ind_Calc, Vuoto, false, "Indirizzo Progettista Strutturale",
         "Indirizzo Progettista Strutturale non importato perchè mancante o errato", 200},
        {&TSoggetti::Citta_Calc, Vuoto, false, "Città Progettista Strutturale",
         "Città Progettista Strutturale non importata perchè mancante o errata", 100},
        {&TSoggetti::Prov_Calc, Vuoto, true, "Provincia Progettista Strutturale",
         "Provincia Progettista Strutturale non importata perchè mancante o errata", 50},
        {&TSoggetti::Tel_Calc, Vuoto, false, "Telefono Progettista Strutturale",
         "Telefono Progettista Strutturale non importato perchè mancante o errato", 20},
        {&TSoggetti::Qual_Dir, [](const I& i) { return i.QualificaDirettoreLavori; }, false,
         "Qualifica Direttore dei Lavori", "Qualifica Direttore dei Lavori non importata perchè mancante o errata", 50},
        {&TSoggetti::Direttore, [](const I& i) { return i.DirettoreLavori; }, false,
         "Nome e Cognome Direttore dei Lavori",
         "Nome e Cognome Direttore dei Lavori non importati perchè mancanti o errati", 200},
        {&TSoggetti::Ind_Dir, Vuoto, false, "Indirizzo Direttore dei Lavori",
         "Indirizzo Direttore dei Lavori non importato perchè mancante o errato", 200},
        {&TSoggetti::Citta_Dir, Vuoto, false, "Città Direttore dei Lavori",
         "Città Direttore dei Lavori non importata perchè mancante o errata", 100},
        {&TSoggetti::Prov_Dir, Vuoto, true, "Provincia Direttore dei Lavori",
         "Provincia Direttore dei Lavori non importata perchè mancante o errata", 50},
        {&TSoggetti::Tel_Dir, Vuoto, false, "Telefono Direttore dei Lavori",
         "Telefono Direttore dei Lavori non importato perchè mancante o errato", 20},
    };
    return v;
}

// A member at a node of a storey is a foundation beam when its section
// type is one.
bool TraveFondazioneAlNodo(const nubrel::TInputMovra& m, int piano, int filo)
{
    const auto& aste = m.GestioneAste;
    for (int i = 1; i <= aste.numElementi(piano); ++i) {
        const auto a = aste.getAsta1(piano, i);
        if (a.Filo1 != filo && a.Filo2 != filo)
            continue;
        if (a.Sezione <= 0 || a.Sezione > m.EditorTipologie.numTipologie())
            continue;
        const auto& t = m.EditorTipologie.Tipologia(a.Sezione);
        if (t.Fondazione || vantor2::FormaTipologia(t.Forma) == vantor2::TFormaTipologia::Fondazione)
            return true;
    }
    return false;
}

bool PlateaAlFilo(const nubrel::TInputMovra& m, int piano, int filo)
{
    for (const auto* coll : {&m.SolaiPlatee, &m.SolaiMaglie}) {
        for (int i = 1; i <= coll->numElementi(piano); ++i) {
            const auto s = coll->getMaglia(i, piano);
            if (coll != &m.SolaiPlatee && s.PlateaFondazione == 0)
                continue;
            for (int v = 1; v <= s.NumVertici; ++v)
                if (s.Vertici[v] == filo)
                    return true;
        }
    }
    return false;
}

// The plinth type at a fixed line: 0 none.
int TipoPlinto(const nubrel::TInputMovra& m, int filo, int piano)
{
    if (filo < 1 || piano < 0 || piano > m.Plinti.getNumPiani())
        return 0;
    const int t = m.Plinti.getPlinto(filo, piano).Tipo;
    return t >= 1 && t <= m.EditorTipologiePlinti.numTipi() ? t : 0;
}

void Materiale(std::array<bool, 10>& usato, int n)
{
    if (n < 1 || n > 10)
        throw vantor::ERangeError("numero di materiale " + std::to_string(n) + " fuori da 1..10");
    usato[static_cast<std::size_t>(n - 1)] = true;
}

// The materials the model's elements use (their numbers 1..10).
void MaterialiUsati(const nubrel::TInputMovra& m, TOvrum& r)
{
    const auto& tip = m.EditorTipologie;
    const int N = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    std::set<int> sezioni;
    for (int s = 0; s <= N; ++s)
        for (int i = 1; i <= m.GestioneAste.numElementi(s); ++i)
            sezioni.insert(m.GestioneAste.getAsta1(s, i).Sezione);
    for (int t : sezioni) {
        if (t < 1 || t > tip.numTipologie())
            continue;
        const auto& sz = tip.Tipologia(t);
        if (sz.Forma == 0 || sz.Forma == 'V' || sz.Forma == 'G' || sz.NumMateriale < 1)
            continue;
        switch (sz.TipoMateriale) {
        case 0: Materiale(r.UsatoCls, sz.NumMateriale); break;
        case 2: Materiale(r.UsatoAccCarp, sz.NumMateriale); break;
        case 3: Materiale(r.UsatoLegno, sz.NumMateriale); break;
        default: break;
        }
        if (sz.TipoMateriale == 0 && sz.NumMateriale2 >= 1)
            Materiale(r.UsatoAccArm, sz.NumMateriale2);
    }
    // Floor types named by the loads.
    const auto& tipiSolaio = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    std::vector<bool> solaioUsato(tipiSolaio.size() + 1, false);
    for (int s = 1; s <= N; ++s)
        for (int i = 1; i <= m.Carichi.numElementi(s); ++i) {
            const auto c = m.Carichi.getCarico(i, s);
            for (int t : {static_cast<int>(c.TipoSolaio1), static_cast<int>(c.TipoSolaio2)})
                if (t >= 1 && t < static_cast<int>(solaioUsato.size()))
                    solaioUsato[static_cast<std::size_t>(t)] = true;
        }
    for (std::size_t t = 1; t < solaioUsato.size(); ++t) {
        if (!solaioUsato[t])
            continue;
        const auto& so = tipiSolaio[t - 1].Solaio;
        switch (so.Tipo) {
        case 3: break;
        case 5: case 8: if (so.NumMatAcc >= 1) Materiale(r.UsatoAccCarp, so.NumMatAcc); break;
        case 10: if (so.NumMatCls >= 1) Materiale(r.UsatoLegno, so.NumMatCls); break;
        default:
            if (so.NumMatCls >= 1) Materiale(r.UsatoCls, so.NumMatCls);
            if (so.Tipo == 2 && so.NumMatAcc >= 1) Materiale(r.UsatoAccCarp, so.NumMatAcc);
            // A floor type keeps one steel number: the deck's for kind 2,
            // else its bars' (none for kinds 11 and 13).
            if (so.Tipo != 11 && so.Tipo != 13 && so.Tipo != 2 && so.NumMatAcc >= 1)
                Materiale(r.UsatoAccArm, so.NumMatAcc);
            break;
        }
    }
    for (int s = 0; s <= N; ++s) {
        for (int i = 1; i <= m.Muri.numElementi(s); ++i) {
            const auto w = m.Muri.getMuro(i, s);
            if (w.TipoMateriale == 4 && w.NumMateriale >= 1)
                Materiale(r.UsatoMuratura, w.NumMateriale);
            else if (w.TipoMateriale == 0 && w.NumMateriale >= 1)
                Materiale(r.UsatoCls, w.NumMateriale);
        }
        for (const auto* coll : {&m.SolaiMaglie, &m.SolaiPlatee})
            for (int i = 1; i <= coll->numElementi(s); ++i) {
                const auto p = coll->getMaglia(i, s);
                if (p.PlateaFondazione != 0 && p.NumMateriale >= 1)
                    Materiale(r.UsatoCls, p.NumMateriale);
            }
    }
    for (int t = 1; t <= m.EditorTipologiePlinti.numTipi(); ++t) {
        bool usata = false;
        for (int s = 0; s <= m.Plinti.getNumPiani() && !usata; ++s)
            for (int f = 1; f <= m.FiliFissi.numFili() && !usata; ++f)
                usata = TipoPlinto(m, f, s) == t;
        if (!usata)
            continue;
        const auto& p = m.EditorTipologiePlinti.getTipo(t);
        if (p.NumMatCls >= 1) Materiale(r.UsatoCls, p.NumMatCls);
        if (p.NumMatAcc >= 1) Materiale(r.UsatoAccArm, p.NumMatAcc);
    }
}

// The geology text with the strata of one column.
void TestoColonna(std::vector<std::string>& testo, const vantor2::TColStrato& col)
{
    testo.push_back(Corta("Colonna: " + Corta(col.Nome, 12), 21));
    auto f = [](float v) { return Fisso2(v); };
    for (int j = 1; j <= col.NumStrati && j <= vantor2::TColStrato::MaxStrati; ++j) {
        const auto& st = col.Strati[j];
        using S = vantor2::TStrato;
        testo.push_back("\tStrato: " + Corta(st.Nome, 20));
        testo.push_back("\t\tSpess.: " + f(st.Val[S::Spessore]) + " [cm]");
        testo.push_back("\t\tPeso: " + f(st.Val[S::PesoVolume]) + " [daN/m³]");
        testo.push_back("\t\tPeso eff.: " + f(st.Val[S::PesoVolumeSommerso]) + " [daN/m³]");
        if (st.Val[S::Nspt] > 0) testo.push_back("\t\tNSPT: " + f(st.Val[S::Nspt]));
        if (st.Val[S::ResistenzaPunta] > 0) testo.push_back("\t\tQc: " + f(st.Val[S::ResistenzaPunta]) + " [daN/cm²]");
        testo.push_back("\t\tAng. Attr.: " + f(st.Val[S::AngoloAttrito]) + " [°]");
        testo.push_back("\t\tCoes. dren.: " + f(st.Val[S::Coesione]) + " [daN/cm²]");
        testo.push_back("\t\tCoes. non dren.: " + f(st.Val[S::CoesioneNonDrenata]) + " [daN/cm²]");
        testo.push_back("\t\tMod. elastico: " + f(st.Val[S::ModuloElastico]) + " [daN/cm²]");
        testo.push_back("\t\tMod. di taglio: " + f(st.Val[S::ModuloTaglio]) + " [daN/cm²]");
        testo.push_back("\t\tCoeff. Poisson: " + f(st.Val[S::Poisson]) + " [°]");
        if (st.Val[S::ModuloEdometrico] > 0)
            testo.push_back("\t\tMod. Edom.: " + f(st.Val[S::ModuloEdometrico]) + " [daN/cm²]");
        testo.push_back("\t\tOCR: " + f(st.Val[S::OCR]));
        testo.emplace_back();
    }
}

// The file of `nome` in the folder, its letter case ignored (the check run
// writes ".Ovrum", the import asks for ".ovrum").
fs::path FileSenzaMaiuscole(const fs::path& nome)
{
    if (fs::exists(nome))
        return nome;
    std::error_code ec;
    const std::string cercato = MinuscoloVoce(nome.filename().string());
    for (const auto& e : fs::directory_iterator(nome.parent_path(), ec))
        if (MinuscoloVoce(e.path().filename().string()) == cercato)
            return e.path();
    return nome;
}

fs::path ConSuffisso(const fs::path& p, const std::string& s)
{
    fs::path q = p;
    q += s;
    return q;
}

} // namespace

int8_t RegolaritaPiantaDelleVerifiche(const nubrel::TInputMovra& m, const fs::path& base)
{
    try {
        if (checkdata::ControllaFamigliaRecord(base, checkdata::TFamigliaRecord::ControlliStruttura, &m).Stato !=
            checkdata::TStatoFamigliaRecord::Validi)
            return -1;
        checks::TdatiStruCA s;
        s.Legge(FileSenzaMaiuscole(ConSuffisso(base, checks::SuffissoCtrlStru)));
        if (s.Versione != checks::VersioneCtrlStru || s.RegPia.DK.empty())
            return -1;
        return s.RegPia.EsitoGen ? 1 : 0;
    } catch (const std::exception&) {
        return -1;
    }
}

std::vector<std::string> IntestazioneTestoStratigrafia()
{
    return {"Dalla Relazione Geologica redatta dal Dott. Geo. .....................",
            "si riporta il seguente andamento stratigrafico del terreno:", "", "", "Caratteristiche della stratigrafia:",
            ""};
}

std::vector<std::string> TestoStratigrafia(const vantor2::TColStrato& col)
{
    auto t = IntestazioneTestoStratigrafia();
    TestoColonna(t, col);
    for (auto& riga : t)
        riga = Corta(riga, 73);
    return t;
}

TStratiFondazioni StratiSottoLeFondazioni(const nubrel::TInputMovra& m, const TCartelleRelazione& c, const TOvrum& r)
{
    TStratiFondazioni st;
    st.Testo = IntestazioneTestoStratigrafia();
    st.Pagine.DottGeo = r.Stratig.DottGeo;
    const auto& colonne = m.ColonneStratigrafiche->Dati();
    std::vector<bool> stampata(static_cast<std::size_t>(std::max(colonne.NumColonne, 0)) + 1, false);
    int k = 0;
    for (int s = 0; s <= r.NumeroPiani; ++s)
        for (int l = 1; l <= r.NumFili; ++l) {
            const auto ul = static_cast<std::size_t>(l), us = static_cast<std::size_t>(s);
            if (ul >= r.BoolFondPres.size() || us >= r.BoolFondPres[ul].size() || !r.BoolFondPres[ul][us])
                continue;
            const int cs = ul < r.NumCol.size() && us < r.NumCol[ul].size() ? r.NumCol[ul][us] : 0;
            if (cs < 1 || cs > colonne.NumColonne || stampata[static_cast<std::size_t>(cs)])
                continue;
            if (k >= TInDatiStrati::MaxColonne)
                throw vantor::ERangeError("più di 10 colonne stratigrafiche sotto le fondazioni");
            ++k;
            TestoColonna(st.Testo, colonne.Colonne[cs]);
            st.Pagine.IndiceCol[static_cast<std::size_t>(k - 1)] = k - 1;
            st.Pagine.Immagine[static_cast<std::size_t>(k - 1)] = "Stratigrafia " + std::to_string(k) + ".bmp";
            // The column's drawing, as the geotechnical report draws it, under
            // the name the record gives it.
            report::DisegnoStratigrafia(m, cs).SalvaBmp(c.CartellaLavoro / st.Pagine.Immagine[static_cast<std::size_t>(k - 1)]);
            st.Strati.aggiungiColonna(colonne.Colonne[cs]);
            stampata[static_cast<std::size_t>(cs)] = true;
            st.Testo.emplace_back();
        }
    for (auto& riga : st.Testo)
        riga = Corta(riga, 73);
    st.Testo.emplace_back();
    st.Colonne = colonne;
    st.Pagine.NColonne = colonne.NumColonne;
    st.Trovate = k;
    return st;
}

bool ImmagineStratiDisegnata(const std::string& nome)
{
    return nome.empty() || nome == "..." ||
           (nome.rfind("Stratigrafia ", 0) == 0 && nome.size() > 17 && nome.compare(nome.size() - 4, 4, ".bmp") == 0 &&
            std::all_of(nome.begin() + 13, nome.end() - 4, [](char ch) { return ch >= '0' && ch <= '9'; }));
}

bool AggiornaStratiRelazione(TOvrum& r, TEditoriRelazione& ed, const TStratiFondazioni& st, bool sostituisciTesto)
{
    TInDatiStrati pagine = st.Pagine;
    pagine.DottGeo = r.Stratig.DottGeo;
    for (int k = 0; k < TInDatiStrati::MaxColonne; ++k) {
        const auto uk = static_cast<std::size_t>(k);
        if (k < r.Stratig.NColonne && !ImmagineStratiDisegnata(r.Stratig.Immagine[uk]))
            pagine.Immagine[uk] = r.Stratig.Immagine[uk];
    }
    const bool cambiati = !(pagine == r.Stratig) || !(st.Colonne == r.Strati) || !(st.Strati == ed.Strati) ||
                          (sostituisciTesto && st.Testo != r.DescrCarGeo);
    r.Stratig = pagine;
    r.Strati = st.Colonne;
    ed.Strati = st.Strati;
    if (sostituisciTesto)
        r.DescrCarGeo = st.Testo;
    return cambiati;
}

bool SalvaDisegnoColonnaStratigrafica(const nubrel::TInputMovra& m, const vantor2::TColStrato& col, const fs::path& file)
{
    const auto& colonne = m.ColonneStratigrafiche->Dati();
    for (int k = 1; k <= colonne.NumColonne && k <= vantor2::TDatiStrati::MaxColonne; ++k)
        if (colonne.Colonne[k] == col) {
            report::DisegnoStratigrafia(m, k).SalvaBmp(file);
            return true;
        }
    return false;
}

// The provinces of the reference data (a CSV of istat code, name,
// province, region, latitude, longitude), in alphabetical order.
std::vector<std::string> CaricaProvince()
{
    std::ifstream f(vantor::FileDatiRiferimento("italian_municipalities.csv"));
    std::string riga;
    std::getline(f, riga);
    std::set<std::string> prov;
    while (std::getline(f, riga)) {
        std::vector<std::string> c;
        std::stringstream ss(riga);
        for (std::string x; std::getline(ss, x, ',');) c.push_back(x);
        if (c.size() < 3)
            continue;
        prov.insert(c[2]);
    }
    return {prov.begin(), prov.end()};
}


TPericolositaRelazione LeggiPericolosita(const TOvrum& r, TStatoSpettro s)
{
    TPericolositaRelazione p;
    const uint8_t* b = r.DatiSpettro.B.data() + PosPericolosita(s);
    std::memcpy(&p.TR, b, 8);
    std::memcpy(&p.ag, b + 8, 8);
    std::memcpy(&p.F0, b + 16, 8);
    std::memcpy(&p.TcStar, b + 24, 8);
    return p;
}

void ScriviPericolosita(TOvrum& r, TStatoSpettro s, const TPericolositaRelazione& p)
{
    uint8_t* b = r.DatiSpettro.B.data() + PosPericolosita(s);
    std::memcpy(b, &p.TR, 8);
    std::memcpy(b + 8, &p.ag, 8);
    std::memcpy(b + 16, &p.F0, 8);
    std::memcpy(b + 24, &p.TcStar, 8);
}

void CercaElemento(const nubrel::TInputMovra* modello, TOvrum& r, int piano, int filo, bool& traveFond, bool& platea,
                   bool& plintoDir, bool& plintoPali)
{
    if (modello == nullptr) {
        traveFond = r.FlagTraveFond;
        platea = r.FlagPlatea;
        plintoPali = r.FlagPlintoPali;
        plintoDir = r.FlagPlintoDir;
        return;
    }
    const auto& m = *modello;
    if (TraveFondazioneAlNodo(m, piano, filo))
        traveFond = true;
    if (PlateaAlFilo(m, piano, filo))
        platea = true;
    const int t = TipoPlinto(m, filo, piano);
    // The plinth type tells a plinth on piles from a direct one.
    const bool suPali = t > 0 && m.EditorTipologiePlinti.getTipo(t).Tipo == 1;
    if (!plintoPali)
        plintoPali = suPali;
    if (!plintoDir)
        plintoDir = t > 0 && !suPali;
    r.FlagTraveFond = traveFond;
    r.FlagPlatea = platea;
    r.FlagPlintoDir = plintoDir;
    r.FlagPlintoPali = plintoPali;
}

std::vector<std::string> TestoNormative(vantor::TNormativa normativa)
{
    const std::string codice = normativa == vantor::TNormativa::DM2018   ? "D.M. 17/01/2018:"
                               : normativa == vantor::TNormativa::DM2008 ? "D.M. 14/01/2008:"
                                                                         : "";
    const std::vector<std::pair<std::string, std::vector<std::string>>> norme = {
        {"Norme Tecniche C.N.R. 10011:",
         {"'Costruzioni di acciaio - Istruzione per il calcolo, l'esecuzione, il collaudo e la manutenzione.'"}},
        {"Norme C.N.R. 10024:",
         {"'Analisi delle strutture mediante calcolatore elettronico: impostazione e redazione delle relazioni di "
          "calcolo.'"}},
        {"Ordinanza del Presidente del Consiglio 3274 - 08/05/2003:",
         {"'Primi elementi in materia di criteri generali per la classificazione sismica del territorio nazionale e "
          "di normative tecniche per le ",
          "costruzioni in zona sismica.'"}},
        {"Ordinanza del Presidente del Consiglio 3431 - 03/05/2005:",
         {"'Ulteriori modifiche ed integrazioni all'Ordinanza del Presidente del Consiglio 3274 - 08/05/2003.'"}},
        {"Norma UNI ENV 1992-1-1: Eurocodice 2:",
         {"'Progettazione delle strutture in calcestruzzo - Parte 1-1: Regole generali e regole per gli edifici'"}},
        {"Norma UNI ENV 1993-1-1: Eurocodice 3:",
         {"'Progettazione delle strutture di acciaio - Parte 1-1: Regole generali e regole per gli edifici.'"}},
        {"Norma UNI ENV 1998-1-1: Eurocodice 8:",
         {"'Indicazioni progettuali per la resistenza sismica delle strutture  - Parte 1-1: Regole generali.'"}},
        {codice, {"'Norme tecniche per le costruzioni.'"}},
    };
    std::vector<std::string> righe = {"Tutte le operazioni illustrate nel proseguo, relative all'analisi della "
                                      "struttura ed alle verifiche sugli elementi sono state effettuate in piena "
                                      "conformità alle seguenti norme:",
                                      ""};
    for (const auto& [titolo, testo] : norme) {
        righe.push_back(titolo);
        righe.insert(righe.end(), testo.begin(), testo.end());
        righe.emplace_back();
    }
    // Stored as the text box keeps it: long lines over more lines of the
    // list, one empty element at the end.
    return ListaRighe(righe, cap::Testo);
}

std::array<uint8_t, 11> CercaTipoSolaio(const nubrel::TInputMovra& m)
{
    std::array<uint8_t, 11> solaio;
    solaio.fill(3);
    const auto& tipi = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    auto segna = [&](int tipo) {
        if (tipo < 1 || tipo > static_cast<int>(tipi.size()))
            return;
        const int codice = tipi[static_cast<std::size_t>(tipo - 1)].Solaio.Tipo;
        const auto& v = VociTipiSolaio();
        for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i].codice == codice && codice != 3)
                solaio[i] = static_cast<uint8_t>(codice);
    };
    const int N = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    for (int s = 0; s <= N; ++s)
        for (int i = 1; i <= m.SolaiMaglie.numElementi(s); ++i)
            segna(m.SolaiMaglie.getMaglia(i, s).TipoSolaio);
    for (int s = 0; s <= N; ++s)
        for (int i = 1; i <= m.Carichi.numElementi(s); ++i) {
            const auto c = m.Carichi.getCarico(i, s);
            if (c.Tipo == 2) segna(c.TipoSolaio1);
            if (c.Tipo == 3) segna(c.TipoSolaio2);
        }
    return solaio;
}

void ImportaRisultatiCalcolo(bool copia, const nubrel::TInputMovra* modello, const TCartelleRelazione& c, TOvrum& r,
                             TRegistroImportazione& registro)
{
    const fs::path sorgente = FileSenzaMaiuscole(ConSuffisso(c.NomeFileTempArchivio, ".calcolazione"));
    const fs::path copiaFile = c.CartellaLavoro / FileCalcoloGenerale;
    const std::string errore = std::string(TestoCalcoloNonEffettuato) + SorgenteMaiuscola + "!";
    fs::path file;
    if (copia) {
        std::error_code ec;
        if (!fs::is_regular_file(sorgente) ||
            !fs::copy_file(sorgente, copiaFile, fs::copy_options::overwrite_existing, ec) || ec) {
            registro.Aggiungi(errore, TS::TSeg_Err);
            return;
        }
        file = copiaFile;
    } else {
        if (!fs::is_regular_file(copiaFile))
            return;
        file = copiaFile;
    }
    try {
        corlin::TDatiCalcoloSEF calc;
        calc.setNomeFileCalcolo(file.string());
        const corlin::TSefInput* in = calc.GetPSefInput();
        if (in == nullptr)
            throw vantor::EFileDanneggiato("risultati del calcolo illeggibili");
        // Counts beyond their arrays would be read past them.
        auto entro = [](int32_t n, std::size_t dimensione) {
            return n >= 0 && (n == 0 || static_cast<std::size_t>(n) < dimensione);
        };
        if (!entro(in->NumNodi, in->Nodi.size()) || !entro(in->NumMaster, in->Master.size()) ||
            !entro(in->NumAste, in->Aste.size()) || !entro(in->NumPiastre, in->Piastre.size()))
            throw vantor::EFileDanneggiato("conteggi dei risultati del calcolo oltre i loro elementi");
        r.CoordNodMast.assign(static_cast<std::size_t>(in->NumMaster) + 1, {});
        for (int i = 1; i <= in->NumMaster; ++i) {
            const auto& n = in->Master[static_cast<std::size_t>(i)];
            r.CoordNodMast[static_cast<std::size_t>(i)] = {n.X, n.Y, n.Z};
        }
        r.NumNodi = in->NumNodi;
        r.Nodo = in->Nodi;
        r.NumNodiMaster = in->NumMaster;
        r.NodoMaster = in->Master;
        // A storey's name, empty for a storey the model does not have
        // (the solver's auxiliary nodes).
        auto nomePiano = [&](int piano) {
            if (modello == nullptr || piano < 0 || piano > modello->DatiGenModello.StrutturaDatiGenerali.NumPiani)
                return std::string();
            return Corta(modello->DatiGenModello.getNomePiano(piano), 20);
        };
        if (copia) {
            r.nomePianoNodo.assign(static_cast<std::size_t>(r.NumNodi) + 1, {});
            for (int i = 1; i <= r.NumNodi; ++i)
                r.nomePianoNodo[static_cast<std::size_t>(i)] = nomePiano(in->Nodi[static_cast<std::size_t>(i)].Piano);
            r.nomePianoNodoMaster.assign(static_cast<std::size_t>(r.NumNodiMaster) + 1, {});
            for (int i = 1; i <= r.NumNodiMaster; ++i)
                r.nomePianoNodoMaster[static_cast<std::size_t>(i)] =
                    nomePiano(in->Master[static_cast<std::size_t>(i)].Piano);
        }
        r.T1 = static_cast<float>(in->T1X);
        r.NumAste = in->NumAste;
        r.Asta = in->Aste;
        if (copia && modello != nullptr) {
            // Each solver member's model member (none for the solver's own
            // members, which carry no positive model number), and the
            // internal restraints, which end with the last member's.
            const auto& m = *modello;
            const auto parametri = corlin::getParamRigFesDefault();
            r.AstaF.assign(static_cast<std::size_t>(r.NumAste) + 1, {});
            r.nomePianoAsta.assign(static_cast<std::size_t>(r.NumAste) + 1, {});
            for (int i = 1; i <= r.NumAste; ++i) {
                const int g = in->Aste[static_cast<std::size_t>(i)].AstaModello;
                if (g >= 1) {
                    int piano = 0, num = 0;
                    m.GestioneAste.getAstaGlob(g, piano, num, r.AstaF[static_cast<std::size_t>(i)]);
                    r.nomePianoAsta[static_cast<std::size_t>(i)] = nomePiano(piano);
                }
                r.GradoIntVinc.V = corlin::getGradoVincoliInterni(parametri, *in, i).V;
            }
        }
        r.NumPiastre = in->NumPiastre;
        r.Piastra = in->Piastre;
        if (copia && modello != nullptr) {
            // Plates of walls (kind 1) and of plate panels (kind 2) take their
            // model element; other kinds keep empty entries.
            const auto& m = *modello;
            const std::size_t n = static_cast<std::size_t>(r.NumPiastre) + 1;
            r.Muro.assign(n, {});
            r.nomePianoMuro.assign(n, {});
            r.Pla.assign(n, {});
            r.nomePianoPla.assign(n, {});
            r.FiliFissiPla.assign(n, {});
            for (int i = 1; i <= r.NumPiastre; ++i) {
                const auto& p = in->Piastre[static_cast<std::size_t>(i)];
                const auto k = static_cast<std::size_t>(i);
                int piano = 0, num = 0;
                if (p.Tipo == 1) {
                    r.Muro[k] = m.Muri.getMuroGlob(p.NumeroGlobale, piano, num);
                    r.nomePianoMuro[k] = nomePiano(piano);
                } else if (p.Tipo == 2) {
                    r.Pla[k] = m.SolaiPlatee.getMagliaGlob(p.NumeroGlobale, piano, num);
                    r.nomePianoPla[k] = nomePiano(piano);
                    r.FiliFissiPla[k] = Corta(m.SolaiPlatee.getElencoFiliFissi(piano, num), 100);
                }
            }
        }
    } catch (const std::exception&) {
        registro.Aggiungi(errore, TS::TSeg_Err);
    }
}

TEsitoImportazione ImportaDatiModello(const nubrel::TInputMovra& m, const TCartelleRelazione& c, TOvrum& r,
                                      TEditoriRelazione& ed, TRegistroImportazione& log,
                                      const TOpzioniImportazione& o)
{
    TEsitoImportazione esito;
    const auto& dg = m.DatiGenModello;
    const auto& sd = dg.StrutturaDatiGenerali;
    const auto& sito = sd.Sito;
    const int N = sd.NumPiani;
    const auto norma = sd.Codici.Normativa;
    // A masonry structure: the model says so, or its walls are masonry and
    // no column stands in it.
    bool muriMuratura = false, pilastri = false;
    for (int s = 0; s <= N; ++s) {
        for (int i = 1; i <= m.Muri.numElementi(s); ++i)
            muriMuratura = muriMuratura || m.Muri.getMuro(i, s).TipoMateriale == 4;
        for (int f = 1; f <= m.FiliFissi.numFili() && !pilastri; ++f)
            pilastri = s <= m.Pilastri.getNumPiani() && m.Pilastri.getPilastro(f, s).Sezione > 0;
    }
    const bool muratura = m.TipoInput == nubrel::TTipoInputMovra::Muratura ||
                          sd.Codici.TipoStruttura == nubrel::TTipoInputMovra::Muratura || (muriMuratura && !pilastri);

    // 1-2. A new report for the model's code, an empty log.
    r = TOvrum{};
    ed = TEditoriRelazione{};
    InizializzaRelazione(r, norma, &ed.Materiali);
    r.extArch = Corta(o.extArch, 3);
    log.Azzera();

    // 4. Object and norm.
    std::string oggetto;
    bool oggettoPresente = false;
    for (int i = 1; i <= 8; ++i) {
        oggetto += sd.Intestazione.Oggetto[i] + (i < 8 ? " " : "");
        oggettoPresente = oggettoPresente || !sd.Intestazione.Oggetto[i].empty();
    }
    r.Oggetto = ListaRighe({oggetto}, cap::Oggetto);
    ValoriDefaultNormativa(r);
    InitCompNormativa(r);
    log.Aggiungi("Normativa");
    log.Aggiungi(oggettoPresente ? "Oggetto" : "Oggetto non importato perchè mancante o errato",
                 oggettoPresente ? TS::TSeg_None : TS::TSeg_Warn);

    // 5. Site: the municipality list is the names of the municipalities'
    // table, unless the caller gives its own.
    r.CoorCom = LeggiCoordComuni();
    std::vector<std::string> comuni = o.comuni.empty() ? r.CoorCom.Nome : o.comuni, province = o.province;
    if (province.empty())
        province = CaricaProvince();
    const int iComune = CercaVoce(comuni, sito.Comune);
    if (iComune >= 0) {
        r.Loc.Comune = Corta(comuni[static_cast<std::size_t>(iComune)], 200);
        r.Loc.Long = static_cast<float>(sito.Longitudine);
        r.Loc.Lat = static_cast<float>(sito.Latitudine);
    }
    log.Aggiungi(!sito.Comune.empty() ? "Comune" : "Comune non importato perchè mancante o errato",
                 !sito.Comune.empty() ? TS::TSeg_None : TS::TSeg_Warn);
    const int iProv = CercaVoce(province, NomeProvincia(sito.Provincia));
    if (iProv >= 0)
        r.Loc.Provincia = Corta(province[static_cast<std::size_t>(iProv)], 50);
    log.Aggiungi(iProv >= 0 ? "Provincia" : "Provincia non importata perchè mancante o errata",
                 iProv >= 0 ? TS::TSeg_None : TS::TSeg_Warn);

    // 6. Parties.
    for (const auto& v : VociSoggetti()) {
        const std::string val = v.valore(sd.Intestazione);
        bool importato;
        if (v.provincia) {
            const int i = CercaVoce(province, val);
            importato = i >= 0;
            r.Sogg.*v.campo = importato ? Corta(province[static_cast<std::size_t>(i)], v.capacita) : std::string();
        } else {
            importato = !val.empty();
            r.Sogg.*v.campo = Corta(val, v.capacita);
        }
        log.Aggiungi(importato ? v.importato : v.mancante, importato ? TS::TSeg_None : TS::TSeg_Warn);
    }

    // 8. Construction type: the kind of structure of the model, an
    // existing building in seismic assessment, isolators.
    auto& tc = r.TipoCostr;
    tc.EdificioEsistente = sd.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
    tc.EdificioIsolato = sito.PeriodoIsolato > 0;
    tc.indTipoStrutt = muratura ? 3 : 0;
    tc.indTipoEdificio = sito.DatiQX.Tipologia;
    const auto tipi = CaricaTipologieStrutturali(tc.indTipoStrutt, sd.Codici.ClasseDuttilita);
    auto voce = [](const std::vector<std::string>& l, int i) {
        return i >= 0 && i < static_cast<int>(l.size()) ? l[static_cast<std::size_t>(i)] : std::string("---");
    };
    tc.TipoEdificio = Corta(voce(tipi.edificio, tc.indTipoEdificio), 200);
    tc.TipoStrutturale = Corta(voce(tipi.strutturale, tc.indTipoStrutturale), 200);
    tc.ModCollasso = Corta(voce(tipi.collasso, tc.indModCollasso), 200);
    r.tipoStrutt = muratura ? 2 : 1;
    log.Aggiungi("Tipologia costruzione");

    // 9. Building dimensions (m, two decimals) over every node.
    float mn[3], mx[3];
    for (int k = 0; k < 3; ++k) {
        mn[k] = std::numeric_limits<float>::max();
        mx[k] = -std::numeric_limits<float>::max();
    }
    bool nodi = false;
    for (int s = 0; s <= N; ++s)
        for (int i = 1; i <= m.GestioneNodi.numElementi(s); ++i) {
            const auto n = m.GestioneNodi.getNodo(s, i);
            const float v[3] = {n.X, n.Y, n.Z};
            for (int k = 0; k < 3; ++k) {
                mn[k] = std::min(mn[k], v[k]);
                mx[k] = std::max(mx[k], v[k]);
            }
            nodi = true;
        }
    auto dim = [&](int k) { return nodi ? (static_cast<double>(mx[k]) - mn[k]) / 100.0 : 0.0; };
    r.DescrGeom.Larg = Fisso2(dim(0));
    r.DescrGeom.Lung = Fisso2(dim(1));
    r.DescrGeom.Alt = Fisso2(dim(2));
    log.Aggiungi("Larghezza costruzione");
    log.Aggiungi("Lunghezza costruzione");
    log.Aggiungi("Altezza costruzione");

    // 10-11. Storeys: the plan of each in the work folder for its level's
    // page, then the structure's view for the first axonometric page and
    // the title page.
    if (N + 1 > TDescrGeom::MaxViste)
        throw vantor::ERangeError("la relazione generale descrive al più 30 piani");
    r.DescrGeom.NumeroLiv = N + 1;
    r.DescrGeom.NumLineeLiv.assign(static_cast<std::size_t>(N) + 2, 0);
    std::set<std::string> immaginiPiani;
    for (int s = 0; s <= N; ++s) {
        std::string nome = dg.getNomePiano(s);
        for (char& ch : nome)
            if (ch == '.' || ch == '\\' || ch == ':' || ch == '/' || ch == '*')
                ch = '_';
        auto& liv = r.DescrGeom.Liv[static_cast<std::size_t>(s)];
        liv.NomeLiv = Corta(nome, 255);
        // A storey without a name has no picture of its own name to take.
        if (!nome.empty() && nome.size() + 8 <= 250) {
            // Two storeys of one name keep a plan each: the second takes its
            // storey's number after the name.
            std::string file = nome;
            if (!immaginiPiani.insert(file).second) {
                file = nome + "_" + std::to_string(s);
                immaginiPiani.insert(file);
            }
            salvaBMP2D(m, c.CartellaLavoro / (file + ".bmp"), s, 600, 600);
            liv.Immagine = file + ".bmp";
            log.Aggiungi("Immagine " + file);
        }
    }
    log.Aggiungi("Numero piani");
    ImmagineStruttMovra3D(m, c.CartellaLavoro / FileVista3D, 600, 600);
    r.DescrGeom.NumeroAss = 1;
    r.DescrGeom.NumLineeAss.assign(2, 0);
    r.DescrGeom.Ass[0].NomeAss = "Assonometria 1";
    r.DescrGeom.Ass[0].Immagine = FileVista3D;
    log.Aggiungi("Immagine 3D per assonometria");
    ImmagineStruttMovra3D(m, c.CartellaLavoro / FileIntestazione, LarghezzaMaxIntestazione, AltezzaMaxIntestazione);
    r.Imp.Immagine = FileIntestazione;
    log.Aggiungi("Immagine struttura per l'intestazione della relazione");

    // 12. Geology, check preferences, strata columns under the foundations.
    checkdata::TPreferenzeVerifiche pref;
    const auto dmv = checkdata::DatiModelloVerifiche(m);
    checkdata::ImpostaPreferenzeVerificheDefault(dmv, false, pref);
    checkdata::LeggiPreferenzeVerifiche(dmv, c.CartellaTempArchivio / ("Archivio." + r.extArch), true, pref);
    const int L = m.FiliFissi.numFili();
    // The plinths' storeys (a model without plinths: the ground storey alone).
    const int S = std::max(m.Plinti.getNumPiani(), 0);
    r.NumFili = L;
    r.NumeroPiani = S;
    r.NumCol.assign(L > 0 ? static_cast<std::size_t>(L) + 1 : 0, {});
    r.BoolFondPres.assign(L > 0 ? static_cast<std::size_t>(L) + 1 : 0, {});
    const int nsDefault = pref.Plinti.StratiNs();
    auto colonnaDi = [&](int l, int s) {
        const int cs = s <= m.Plinti.getNumPiani() ? m.Plinti.getStrato(l, s) : 0;
        return cs >= 1 ? cs : nsDefault;
    };
    for (int l = 1; l <= L; ++l) {
        auto& rigaCol = r.NumCol[static_cast<std::size_t>(l)];
        auto& rigaFond = r.BoolFondPres[static_cast<std::size_t>(l)];
        rigaCol.assign(static_cast<std::size_t>(S) + 1, 0);
        rigaFond.assign(static_cast<std::size_t>(S) + 1, false);
        for (int s = 0; s <= S; ++s) {
            // Each position its own search: a mark says a foundation
            // stands there; the flags of the whole model add them up.
            bool f[4] = {false, false, false, false};
            CercaElemento(&m, r, s, l, f[0], f[1], f[2], f[3]);
            for (int k = 0; k < 4; ++k)
                esito.FondazioniTrovate[static_cast<std::size_t>(k)] |= f[k];
            rigaFond[static_cast<std::size_t>(s)] = f[0] || f[1] || f[2] || f[3];
            rigaCol[static_cast<std::size_t>(s)] = colonnaDi(l, s);
        }
    }
    {
        TStratiFondazioni st = StratiSottoLeFondazioni(m, c, r);
        r.DescrCarGeo = std::move(st.Testo);
        r.Stratig = st.Pagine;
        r.Strati = st.Colonne;
        ed.Strati = st.Strati;
        esito.ColonneStratigrafiche = st.Trovate;
    }
    log.Aggiungi("Dati della stratigrafia");

    // 13. The reference norms' text of the report's code.
    r.Normative = TestoNormative(r.normativa);

    // 14. Materials in use, and the model's material table in the report's editor.
    MaterialiUsati(m, r);
    r.Azioni.AzVento.RVento = m.Vento;
    r.Azioni.CarNeve.RNeve = m.Neve;
    struct { std::array<bool, 10>* usati; vantor2::TTipoMateriale tipo; const char* prefisso; bool* famiglia; } fam[] = {
        {&r.UsatoCls, vantor2::TTipoMateriale::Cls, "Materiale calcestruzzo - ", &r.CarMat.UsatoCls},
        {&r.UsatoAccArm, vantor2::TTipoMateriale::AcciaioArmature, "Materiale acciaio per armature - ",
         &r.CarMat.UsatoAccCls},
        {&r.UsatoAccCarp, vantor2::TTipoMateriale::AcciaioCarpenteria, "Materiale acciaio per carpenteria - ",
         &r.CarMat.UsatoAccCarp},
        {&r.UsatoLegno, vantor2::TTipoMateriale::Legno, "Materiale legno - ", &r.CarMat.UsatoLegno},
        {&r.UsatoMuratura, vantor2::TTipoMateriale::Muratura, "Materiale muratura - ", &r.CarMat.UsatoMur},
    };
    for (auto& f : fam)
        for (int n = 1; n <= 10; ++n) {
            if (!(*f.usati)[static_cast<std::size_t>(n - 1)])
                continue;
            const std::string nome = m.EditorMateriali.getNomeMateriale(f.tipo, n);
            if (nome.empty())
                continue;
            *f.famiglia = true;
            log.Aggiungi(f.prefisso + PrimiCaratteri(nome, 12));
        }
    {
        vantor::TFlussoMemoria fm;
        m.EditorMateriali.salvaStream(fm);
        fm.Posiziona(0);
        ed.Materiali.leggeStream(fm);
    }
    r.CarMat.ClasseServizioLegno = sd.Materiali.ClasseServizioLegno;
    ValoriDefaultImpasti(r, ed.Materiali);

    // 15. Nominal life, classes, seismic data.
    // The texts are the items the panels show for the model's codes; a code
    // outside the list selects no item and leaves the text empty.
    auto testoVoce = [](const TVociLista& l, int codice, std::string& testo) {
        if (codice >= 1 && codice <= static_cast<int>(l.voci.size()))
            testo = l.voci[static_cast<std::size_t>(codice - 1)];
    };
    r.Vita.indice = sito.TipoCostruzione;
    testoVoce(VociTipoOpera(), sito.TipoCostruzione, r.Vita.Vita);
    r.Vita.Valore = sito.VitaNominale;
    log.Aggiungi("Vita Nominale");
    r.indiceClasse = sito.ClasseUso;
    testoVoce(VociClasseUso(), sito.ClasseUso, r.ClasseCostr);
    log.Aggiungi("Classe d'uso");
    r.ClasseDutt = sd.Codici.ClasseDuttilita;
    auto& az = r.Azioni.AzSism;
    const bool esistente = tc.EdificioEsistente;
    az.FattStrutt = esistente ? 1.0 : sito.qX;
    az.CoeffQ0 = esistente ? 1.0 : sito.qY;
    az.CoeffQz = esistente ? 1.0 : sito.qZ;
    az.SuoloFond = sito.CategoriaSuolo > 0 ? static_cast<uint8_t>(sito.CategoriaSuolo - 1) : 0;
    az.CoeffVisc = sito.Smorzamento;
    az.FattAmpl = sito.St;
    az.CatTopo = sito.CategoriaTopografica;
    az.CoeffProt = static_cast<float>(dg.getCoeffProt());
    az.FattImp = az.CoeffProt;
    // The site's hazard of each limit state, from the grid when the site
    // lies on it, else as the model keeps it.
    const nubrel::TGrigliaPericolosita* g = o.griglia;
    try {
        if (g == nullptr)
            g = &nubrel::TGrigliaPericolosita::Default();
    } catch (const std::exception&) {
        g = nullptr;
    }
    for (int sl = 1; sl <= 4; ++sl) {
        TPericolositaRelazione p;
        p.TR = nubrel::TempoRitorno(sito.VitaNominale, sito.ClasseUso, sl);
        bool daGriglia = false;
        if (g != nullptr && (sito.Latitudine != 0 || sito.Longitudine != 0)) {
            try {
                const auto v = g->Parametri(sito.Latitudine, sito.Longitudine, p.TR);
                p.ag = v.ag; p.F0 = v.F0; p.TcStar = v.TcStar;
                daGriglia = true;
            } catch (const std::exception&) {
            }
        }
        if (!daGriglia) {
            p.ag = sito.Pericolosita[sl].ag;
            p.F0 = sito.Pericolosita[sl].F0;
            p.TcStar = sito.Pericolosita[sl].TcStar;
        }
        ScriviPericolosita(r, static_cast<TStatoSpettro>(sl - 1), p);
    }
    az.AliqSismSLU = LeggiPericolosita(r, SS_SLV).ag;
    az.AliqSismSLD = LeggiPericolosita(r, SS_SLD).ag;
    log.Aggiungi("Dati Azione sismica");

    // 16. The check summary the check run left.
    {
        const fs::path f = FileSenzaMaiuscole(ConSuffisso(c.NomeFileTempArchivio, ".ovrum"));
        r.SL.InizializzaDati();
        std::string motivo;
        report::TStatiLimite sl;
        if (fs::is_regular_file(f) && sl.LeggiFile(f, &motivo)) {
            r.SL = sl;
            log.Aggiungi("Riassunto dei risultati");
        } else {
            log.Aggiungi(std::string(TestoRiepilogoNonImportato) + SorgenteMinuscola, TS::TSeg_Err);
            // Why the summary there was refused, for the user to mend it.
            if (fs::is_regular_file(f) && !motivo.empty())
                log.Aggiungi(motivo, TS::TSeg_Err);
        }
        r.Approccio = !pref.Varie.Esegui_Solo_Approccio_2;
    }

    // The regularity in plan the global checks found: only from a record
    // this calculation's checks wrote, and one they computed (a run without
    // the check, or without a seismic zone, leaves an empty record).
    r.RegolaritaPianta = RegolaritaPiantaDelleVerifiche(m, c.NomeFileTempArchivio);

    // 17. The check preferences on the check panels.
    ApplicaPreferenzeVerifiche(r, pref, log);

    // 18. Damage limit state.
    r.SLD.EseguiVerifica = pref.Sld.EseguiVerifica;
    r.SLD.EseguiVerResistenza = pref.Sld.EseguiResistenza;
    {
        const auto voci = VociValoreLimiteSLD(r.normativa);
        if (pref.Sld.ValoreLimiteSL < voci.size()) {
            r.SLD.IndiceTamp = voci[pref.Sld.ValoreLimiteSL].codice;
            r.SLD.DescrValLim = Corta(voci[pref.Sld.ValoreLimiteSL].testo, 200);
        }
        r.SLD.ValLim = Fisso2(pref.Sld.Drp * 1000.0);
        // A masonry building's drift limit is its masonry's, whatever the
        // preferences kept for infills.
        if (muratura) {
            bool armata = false;
            for (int s = 0; s <= N; ++s)
                for (int i = 1; i <= m.Muri.numElementi(s); ++i)
                    armata = armata || m.Muri.getMuro(i, s).TipoMuraturaArmata > 0;
            const std::string testo =
                armata ? "Struttura portante in muratura armata" : "Struttura portante in muratura ordinaria";
            for (const auto& v : voci)
                if (v.testo == testo) {
                    r.SLD.IndiceTamp = v.codice;
                    r.SLD.DescrValLim = v.testo;
                }
        }
        // The limit shown is the one the check used: the preferences' own
        // value only for infills designed not to be damaged, the code's
        // limit of the kind otherwise (a brittle infill shown at the
        // preferences' 7.50 per mille was checked at 5).
        if (r.SLD.DescrValLim != TamponamentiSenzaDanni &&
            IndiceValoreLimiteSLD(r.normativa, r.SLD.IndiceTamp) >= 0)
            r.SLD.ValLim = r.SLD.IndiceTamp;
    }
    // The infill types met by the infill checks: the first checked panel
    // of each type of the model's table (1,687-byte records, the type at
    // byte 20, the outcome at the last byte).
    r.SLD.NumTamp = 0;
    {
        const fs::path f = FileSenzaMaiuscole(ConSuffisso(c.NomeFileTempArchivio, ".Tamponamenti"));
        const auto& tipiTamp = sd.TipiTamponamento;
        if (fs::is_regular_file(f)) {
            constexpr std::size_t Dim = 1687;
            const auto dati = vantor::CaricaFile(f);
            std::vector<bool> visto(tipiTamp.size() + 1, false);
            for (std::size_t off = 0; off + Dim <= dati.size(); off += Dim) {
                int32_t tipo;
                std::memcpy(&tipo, dati.data() + off + 20, 4);
                if (dati[off + Dim - 1] == 0 || tipo < 1 || tipo > static_cast<int32_t>(tipiTamp.size()) ||
                    visto[static_cast<std::size_t>(tipo)])
                    continue;
                if (r.SLD.NumTamp >= TSLD::MaxTamp)
                    break;
                visto[static_cast<std::size_t>(tipo)] = true;
                r.SLD.NomeTamp[static_cast<std::size_t>(r.SLD.NumTamp)] =
                    Corta(tipiTamp[static_cast<std::size_t>(tipo - 1)].Nome, 36);
                ++r.SLD.NumTamp;
            }
        }
    }

    // 19. Element families present, for the print settings.
    auto& ep = esito.ElementiPresenti;
    for (int s = 0; s <= N; ++s) {
        ep[ER_Travi] = ep[ER_Travi] || m.Travi.numElementi(s) > 0;
        for (int f = 1; f <= L && !ep[ER_Pilastri]; ++f)
            ep[ER_Pilastri] = s <= m.Pilastri.getNumPiani() && m.Pilastri.getPilastro(f, s).Sezione > 0;
        ep[ER_Pareti] = ep[ER_Pareti] || m.Muri.numElementi(s) > 0;
        ep[ER_Platee] = ep[ER_Platee] || m.SolaiPlatee.numElementi(s) > 0;
        for (int i = 1; i <= m.Carichi.numElementi(s) && !ep[ER_Solai]; ++i) {
            const int t = m.Carichi.getCarico(i, s).Tipo;
            ep[ER_Solai] = t >= 2 && t <= 5;
        }
        for (int f = 1; f <= L; ++f) {
            const int t = TipoPlinto(m, f, s);
            if (t > 0) {
                ep[ER_Plinti] = true;
                ep[ER_Pali] = ep[ER_Pali] || m.EditorTipologiePlinti.getTipo(t).Tipo == 1;
            }
        }
    }
    r.Elementi = ep;

    // 20. Software.
    auto& ic = r.InfoCodCalc;
    ic.Prod = "Brivon. s.r.l.";
    ic.Indirizzo = "Brivon s.r.l. - sede legale e amministrativa";
    ic.Vers = "2026.1.1";
    ic.NomeSoftware = "Movra";
    log.Aggiungi("Nome Software e Versione");
    ic.Descr = ListaRighe(
        {"Il software 'Movra' è prodotto e distribuito dalla Brivon s.r.l. ed è concesso in licenza al responsabile dei calcoli.",
         "'Movra' è un programma sviluppato specificatamente per la progettazione e la verifica di edifici multipiano ed "
         "industriali realizzati con elementi strutturali in C.A., in Acciaio, in legno lamellare e massiccio o in muratura.",
         "'Movra' articola le operazioni di progetto secondo tre fasi distinte:",
         "1) il preprocessore: fase di Input dove viene definita e modellata interamente la struttura;",
         "2) il solutore: fase di elaborazione della struttura tramite un solutore agli elementi finiti;",
         "3) il post-processore: fase di verifica degli elementi, di creazione degli elaborati grafici esecutivi e di "
         "redazione della relazione di calcolo."},
        38);
    log.Aggiungi("Descrizione Software");
    r.TipoAnalisiOriz = sd.Codici.TipoAnalisiOriz;
    r.TipoAnalisiVert = sd.Codici.TipoAnalisiVert;
    r.tipoAnOrizz = static_cast<int32_t>(sd.Codici.TipoAnalisiOriz) + 1;
    r.tipoAnVert = static_cast<int32_t>(sd.Codici.TipoAnalisiVert) + 1;
    r.tipoDiscr = sd.Codici.TipoModello == 0 ? 1 : 2;
    log.Aggiungi("Tipo analisi sismica");
    log.Aggiungi("Teoria delle verifiche degli elementi");
    log.Aggiungi("Combinazioni di carico adottate");

    // 21. Fields copied straight from the general data.
    r.ZonaSismica = sito.ZonaSismica;
    r.SismaZ_presente = sito.ComponenteVerticale != 0;
    r.PGA = tc.EdificioEsistente;
    r.EsitoCalcolo = sd.Stati.StatoCalcolo == 2 ? nubrel::TEsitoCalcolo::Completato
                     : sd.Stati.StatoCalcolo == 1 ? nubrel::TEsitoCalcolo::NonCompletato
                                                  : nubrel::TEsitoCalcolo::Nessuno;
    r.T1Calcolo = dg.PeriodiAnalisi.PeriodoX;
    r.C1Calcolo = dg.PeriodiAnalisi.CoeffPeriodoX;
    r.eccAccidentale = sito.EccentricitaAccidentale;
    r.percSismaSec = 30;
    r.numAzUt = sd.Azioni.NumAzioniUtente;
    r.DorarSimultanei = sito.DirezioniContemporanee != 0;
    r.eccentricitaSismaSec = sito.EccentricitaDirSecondaria != 0;
    r.numFiliFissi = L;
    r.NumPiani = N;
    r.datiCalcoloQX = sito.DatiQX;
    r.datiCalcoloQY = sito.DatiQY;
    r.nomePianoGen.clear();
    r.DestinazioneUso.clear();
    for (int s = 0; s <= N; ++s) {
        r.nomePianoGen.push_back(Corta(dg.getNomePiano(s), 20));
        r.DestinazioneUso.push_back(sd.DestinazioniUso[s].Categoria);
    }
    r.CoeffGammaI = static_cast<float>(dg.getCoeffProt());
    r.duttilita = sd.Codici.ClasseDuttilita;
    r.Gerarchia_Resistenze_Progetta = pref.Varie.Gerarchia_Resistenze_Progetta;
    r.Gerarchia_Resistenze_Verifica = pref.Varie.Gerarchia_Resistenze_Verifica;
    for (int f : {0, 1, 2, 3, 4}) {
        int32_t* comb[] = {&r.NumCombFisse_SLV_SLC, &r.NumCombFisse_SLD_SLO, &r.NumCombFisse_SLE_Car,
                           &r.NumCombFisse_SLE_Freq, &r.NumCombFisse_SLE_QPerm};
        int32_t* azi[] = {&r.NumAzFisse_SLV_SLC, &r.NumAzFisse_SLD_SLO, &r.NumAzFisse_SLE_Car, &r.NumAzFisse_SLE_Freq,
                          &r.NumAzFisse_SLE_QPerm};
        int32_t* ut[] = {&r.numCombUt_SLV_SLC, &r.numCombUt_SLD_SLO, &r.numCombUt_SLE_Car, &r.numCombUt_SLE_Freq,
                         &r.numCombUt_SLE_Qperm};
        LeggiNumCombinazioniFisse(&m, f, r.DorarSimultanei, r.SismaZ_presente, r.eccentricitaSismaSec, *comb[f]);
        LeggiNumAzioniFisse(&m, f, *azi[f]);
        LeggiNumCombinazioniUtente(&m, f, r.DatiNormativa, *ut[f]);
    }
    r.Solaio = CercaTipoSolaio(m);
    // The model's partial factors of every family and element group, and
    // each storey's use category with its ψ, as the combinations chapter
    // prints them. The model keeps no ψ of the thermal action per storey:
    // it combines it with those of NTC 2018 table 2.5.I (0.6, 0.5, 0.0).
    r.Coeff = {};
    for (int f = 0; f < corlin::NumTipiVerifica; ++f)
        for (int g = 0; g < corlin::NumGruppiElementi; ++g) {
            const auto cp = dg.getCoeffParziali(f, g);
            const std::pair<TVoceCoeff, float> voci[] = {{VC_G1ns, cp.G1ns}, {VC_Qns, cp.Qns}, {VC_G1s, cp.G1s},
                                                         {VC_Qs, cp.Qs},     {VC_EG, cp.EG},   {VC_EQ, cp.EQ},
                                                         {VC_E, cp.E},       {VC_G2ns, cp.G2ns}, {VC_G2s, cp.G2s}};
            for (const auto& [voce, valore] : voci)
                r.SetCoeffParziale(f, g, voce, valore);
        }
    r.datiDestUsoPiani = {};
    for (int s = 0; s <= N && s < MaxPianiDestUso; ++s) {
        const auto u = dg.getValDestUso(s);
        r.SetDestUsoPiano(s, {u.Categoria, {u.Psi0, u.Psi1, u.Psi2}, {0.6f, 0.5f, 0.0f}});
    }
    // The coefficient of every action in every combination, with storey 0's
    // ψ: the model's table has the record's layout (kind, group, action,
    // combination innermost).
    {
        static_assert(nubrel::TTabellaCombinazioni::Byte == TBlocco<sizeof(corlin::TDatiComb)>::Dimensione);
        nubrel::TTabellaCombinazioni t;
        dg.GetCombinazioni(0, t);
        std::memcpy(r.DatiComb.B.data(), t.Dati().data(), nubrel::TTabellaCombinazioni::Byte);
    }
    // The user actions' names: 20 short strings of 12 characters.
    r.nomeUtente = {};
    for (int a = 1; a <= nubrel::MaxAzioniUtente; ++a) {
        const std::string n = vantor::Utf8ToAnsi(Corta(sd.Azioni.Nomi[a], 12));
        const std::size_t pos = static_cast<std::size_t>(a - 1) * 13;
        r.nomeUtente.B[pos] = static_cast<uint8_t>(n.size());
        std::memcpy(r.nomeUtente.B.data() + pos + 1, n.data(), n.size());
    }
    // The storeys of the summary's validation tests and the beams framing
    // into the tested column, storey by storey from the column's own: a
    // member the model does not have there keeps nodes 0.
    {
        auto nome30 = [&](int piano) {
            return piano >= 0 && piano <= N ? Corta(dg.getNomePiano(piano), 30) : std::string();
        };
        const auto& vt = r.SL.datiValid_Trave;
        const auto& vp = r.SL.datiValid_Pilastro;
        r.ValTravePiano = nome30(vt.piano);
        r.ValPilPiano = nome30(vp.piano);
        const std::size_t H = vp.MatIndAste.empty() ? 0 : vp.MatIndAste.size() - 1;
        r.NodoInTraviConv.assign(H + 1, {});
        r.NodoFinTraviConv.assign(H + 1, {});
        r.NomePianoTraviConv.assign(H + 1, {});
        for (std::size_t k = 1; k <= H; ++k) {
            const int piano = vp.piano + static_cast<int>(k) - 1;
            const auto& aste = vp.MatIndAste[k];
            r.NodoInTraviConv[k].assign(aste.size(), 0);
            r.NodoFinTraviConv[k].assign(aste.size(), 0);
            r.NomePianoTraviConv[k] = nome30(piano);
            if (piano < 0 || piano > N)
                continue;
            for (std::size_t i = 0; i < aste.size(); ++i) {
                if (aste[i] < 1 || aste[i] > m.GestioneAste.numElementi(piano))
                    continue;
                const auto a = m.GestioneAste.getAsta1(piano, aste[i]);
                r.NodoInTraviConv[k][i] = a.Filo1;
                r.NodoFinTraviConv[k][i] = a.Filo2;
            }
        }
    }

    // 22. Geotechnical checks.
    r.VerGeo.indApproccio = pref.Varie.Esegui_Solo_Approccio_2 ? 2 : 1;
    r.VerGeo.Stampata = std::any_of(esito.FondazioniTrovate.begin(), esito.FondazioniTrovate.end(), [](bool b) { return b; });
    r.VerGeo.ElemPresente = esito.FondazioniTrovate;
    r.Calc_Port_Da_Strat = pref.Varie.Calc_Port_Da_Strat;
    r.metodo = pref.Varie.Metodo_verifica_capacita_portante == 7 ? 3 : pref.Varie.Metodo_verifica_capacita_portante;

    // 23. Solver results.
    ImportaRisultatiCalcolo(true, &m, c, r, log);
    r.Importato = true;
    return esito;
}

} // namespace ovrum
