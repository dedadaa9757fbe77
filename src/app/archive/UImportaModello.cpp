#include "app/archive/UImportaModello.h"

#include <cmath>
#include <cstdio>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Materiali.h"

namespace app {

namespace {

using nubrel::TInputMovra;

// Rebar steels of the old allowable-stress archives, by grade 0..3 (old
// allowable stresses 1150, 1550, 2150, 2550 daN/cm²): FeB22k, FeB32k, FeB38k,
// FeB44k with their characteristic yield and tensile strengths (daN/cm²).
vantor2::TMaterAcciaioArmature AcciaioOld(int grado)
{
    struct TRiga {
        const char* nome;
        float fyk, ftk;
    };
    static constexpr TRiga righe[] = {
        {"FeB22k", 2150, 3350}, {"FeB32k", 3150, 4900}, {"FeB38k", 3750, 4500}, {"FeB44k", 4300, 5400}};
    const TRiga& r = righe[grado];
    vantor2::TMaterAcciaioArmature a;
    a.Nome = r.nome;
    a.fyk = r.fyk;
    a.ftk = r.ftk;
    a.Es = 2060000.0f;
    a.GammaS = 1.15f;
    a.epsUk = 75.0f;
    a.PesoSpecifico = 7850.0f;
    return a;
}

// Structural steels by grade 0..2 (Fe360, Fe430, Fe510). The old program
// chose the allowable stress by plate thickness: the higher stresses (1600,
// 1900, 2400) belong to thicknesses up to 40 mm, the lower ones (1400, 1700,
// 2100) to thicker plates, whose yield strength is lower.
vantor2::TMaterGenerico CarpenteriaOld(int grado, bool finoA40mm)
{
    struct TRiga {
        const char* nome;
        float fyk, ftk, fykSpesso, ftkSpesso;
    };
    static constexpr TRiga righe[] = {
        {"Fe360", 2350, 3600, 2150, 3400}, {"Fe430", 2750, 4300, 2550, 4100}, {"Fe510", 3550, 5100, 3350, 4900}};
    const TRiga& r = righe[grado];
    vantor2::TMaterGenerico g;
    g.Nome = r.nome;
    g.fk = finoA40mm ? r.fyk : r.fykSpesso;
    g.fk2 = finoA40mm ? r.ftk : r.ftkSpesso;
    g.E = 2100000.0f;
    g.G = 810000.0f;
    g.Gamma = 1.05f;
    g.PesoSpecifico = 7850.0f;
    return g;
}

int CaricoSuFili(const TInputMovra& m, int f1, int f2, int piano, int tipo)
{
    for (int n = 1; n <= m.Carichi.numElementi(piano); ++n) {
        const auto& c = m.Carichi.Elem(piano, n);
        if (c.Tipo == tipo && ((c.Filo1 == f1 && c.Filo2 == f2) || (c.Filo1 == f2 && c.Filo2 == f1)))
            return n;
    }
    return 0;
}

int MuroSuFili(const TInputMovra& m, int f1, int f2, int piano)
{
    for (int n = 1; n <= m.Muri.numElementi(piano); ++n) {
        const auto& w = m.Muri.Elem(piano, n);
        if ((w.Filo1 == f1 && w.Filo2 == f2) || (w.Filo1 == f2 && w.Filo2 == f1))
            return n;
    }
    return 0;
}

bool PianoValido(const TInputMovra& m, int piano)
{
    return piano >= 0 && piano <= m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
}

int32_t InfoCarichi() { return nubrel::GetEventoModifica_Info(nubrel::CodiceElemento::Carichi, nubrel::CodiceOperazione::ModificatoUno); }

} // namespace

TImportaModello::TImportaModello(TInputMovra& modello) : m_(modello) {}

// Records 1 to 3, 12, 40 to 42 and 44, 45 have no field of this model: they
// are kept by position. Record 17 is the soil's subgrade modulus (500 when
// absent gives 2.5 and 5 daN/cm³): its second real (v / 100) is the vertical
// Winkler constant of the model, the first (v / 200) the rotational one.
void TImportaModello::DatoGenerale(int record, double valore)
{
    if (record == 0)
        return; // the seismic degree lives on as the zone
    if (record == 17 || record == 18) {
        m_.ModificaDatiGenerali(
            [&](nubrel::TStrutturaDatiGenerali& d) {
                if (record == 18)
                    d.Materiali.WinklerTrasl = static_cast<float>(valore);
                else
                    d.Materiali.WinklerRot = static_cast<float>(valore);
            },
            {}, false);
        return;
    }
    generali_[record] = valore;
}

void TImportaModello::ZonaSismica(int zona)
{
    m_.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) { d.Sito.ZonaSismica = static_cast<uint8_t>(zona); },
                            {}, false);
}

void TImportaModello::AggiungiPiani(int numero)
{
    if (numero < 0 || numero > nubrel::MaxPiani)
        throw vantor::EMovra("Numero di piani dell'archivio non valido: " + std::to_string(numero) +
                             " (al massimo 51)");
    for (int s = 1; s <= numero; ++s)
        m_.ImpostaPiano(s, "Piano " + std::to_string(s), 0, false);
}

// The per-storey value of record 50 + s - 1 is the height of storey s in cm
// (from the storey below), which is what the old storey table held; the other
// storey fields have no place in this model and are kept by position.
void TImportaModello::DatoPiano(int piano, int campo, double valore)
{
    if (campo == 50 + piano - 1 && piano >= 1) {
        m_.ImpostaPiano(piano, m_.DatiGenModello.getNomePiano(piano), static_cast<float>(valore), false);
        return;
    }
    piani_[{piano, campo}] = valore;
}

// The check preferences are not part of the model component.
void TImportaModello::PreferenzaPiano(int piano, int campo, uint8_t valore) { piani_[{piano, 2000 + campo}] = valore; }

// The old class value is the concrete's characteristic cube strength Rck in
// daN/cm² (250, 300, ...); fck is taken as 0.83 Rck, rounded to the MPa.
// A value below 100 daN/cm² names no concrete and leaves material 1 alone.
void TImportaModello::ClasseCalcestruzzo(int valore)
{
    if (valore < 100 || valore > 1500)
        return;
    const int rck = static_cast<int>(std::lround(valore / 10.0));
    const int fck = static_cast<int>(std::lround(0.83 * valore / 10.0));
    m_.ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) { e.Cls(1) = vantor2::MaterClsDaClasse(fck, rck); },
                         false);
}

// Material 1 of each kind is the one the converted types use; an unknown old
// value keeps material 1 (the program's default grade when it is empty).
std::string TImportaModello::GradoAcciaio(TAcciaioOld acciaio, std::optional<int> grado, bool flagSpessore)
{
    std::string descrizione;
    m_.ModificaMateriali(
        [&](vantor2::TEditorMaterialiDialog& e) {
            if (acciaio == TAcciaioOld::Carpenteria) {
                auto& c = e.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
                if (grado && *grado >= 0 && *grado <= 2)
                    c = CarpenteriaOld(*grado, flagSpessore);
                else if (c.Nome.empty())
                    c = CarpenteriaOld(0, true);
                descrizione = c.Nome;
                return;
            }
            auto& a1 = e.AcciaioArm(1);
            if (a1.Nome.empty())
                a1 = vantor2::AcciaioB450C();
            vantor2::TMaterAcciaioArmature a = grado && *grado >= 0 && *grado <= 3 ? AcciaioOld(*grado) : a1;
            descrizione = a.Nome;
            if (acciaio == TAcciaioOld::Tondini) {
                a1 = a;
            } else {
                // The stirrups get a material of their own.
                a.Nome = "STAFFE";
                e.AcciaioArm(2) = a;
            }
        },
        false);
    return descrizione;
}

// An infill type of the same weight (to the daN/m²) is reused; otherwise one
// is added while the five places last. A weight of 0 is an old storey without
// infill weight: the default type 1 is named and nothing is added.
int TImportaModello::TipologiaTamponamento(double peso)
{
    if (!(peso > 0))
        return 1;
    const auto& tipi = m_.DatiGenModello.StrutturaDatiGenerali.TipiTamponamento;
    for (std::size_t i = 0; i < tipi.size(); ++i)
        if (std::abs(tipi[i].Peso - peso) < 0.5)
            return static_cast<int>(i) + 1;
    if (tipi.size() >= 5)
        return 0;
    nubrel::TTipoTamponamento t;
    char nome[40];
    std::snprintf(nome, sizeof nome, "Tamponamento %g daN/m²", peso);
    t.Nome = nome;
    t.Peso = static_cast<float>(peso);
    m_.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) { d.TipiTamponamento.push_back(t); }, {}, false);
    return static_cast<int>(m_.DatiGenModello.StrutturaDatiGenerali.TipiTamponamento.size());
}

double TImportaModello::PesoSolaioDefault()
{
    const auto& t = m_.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    return t.empty() ? 0.0 : t.front().Solaio.PesoProprio;
}

void TImportaModello::Intestazione(const std::string& committente, const std::array<std::string, 8>& oggetto)
{
    m_.ModificaDatiGenerali(
        [&](nubrel::TStrutturaDatiGenerali& d) {
            d.Intestazione.Committente = committente;
            for (int i = 1; i <= 8; ++i)
                d.Intestazione.Oggetto[i] = oggetto[static_cast<std::size_t>(i - 1)];
        },
        {}, false);
}

// Old plan coordinates are in cm. The model's operation places the line; its
// level, angle and position code have no editing operation yet.
bool TImportaModello::AggiungiFilo(double x, double y, double, double, int)
{
    try {
        m_.AggiungiFiloFisso(static_cast<float>(x), static_cast<float>(y), false);
        return true;
    } catch (const vantor::EMovra&) {
        return false;
    }
}

bool TImportaModello::AggiungiTelaio(const std::vector<int>& fili)
{
    try {
        m_.AggiungiTelaio(std::vector<int32_t>(fili.begin(), fili.end()), false);
        return true;
    } catch (const vantor::EMovra&) {
        return false;
    }
}

// No profile library is installed with the program: every steel profile of an
// old archive is reported as absent.
bool TImportaModello::ProfiloEsiste(const std::string&) { return false; }

// Dimensions in cm: the first group fills the section's dimensions D from the
// first on, the second group its heights H. Material 1 of the kind (the note
// says so); the rebar steel is material 1.
bool TImportaModello::TipoSezione(int numero, const TTipoSezioneOld& tipo)
{
    vantor2::TSezione s;
    s.Forma = static_cast<uint8_t>(tipo.forma);
    s.Nome = "Tipologia " + std::to_string(numero);
    s.TipoMateriale = static_cast<uint8_t>(tipo.tipoMateriale);
    s.NumMateriale = 1;
    s.NumMateriale2 = 1;
    s.Angolo = static_cast<float>(tipo.angolo);
    if (tipo.gruppo1.size() > 8 || tipo.gruppo2.size() > 3)
        return false;
    for (std::size_t i = 0; i < tipo.gruppo1.size(); ++i)
        s.D[static_cast<long long>(i) + 1] = static_cast<float>(tipo.gruppo1[i]);
    for (std::size_t i = 0; i < tipo.gruppo2.size(); ++i)
        s.H[static_cast<long long>(i) + 1] = static_cast<float>(tipo.gruppo2[i]);
    for (std::size_t i = 1; i <= tipo.gruppo1.size(); ++i)
        if (!(s.D[static_cast<long long>(i)] > 0))
            return false;
    try {
        tipi_[numero] = m_.AggiungiTipologia(s, false);
        return true;
    } catch (const vantor::EMovra&) {
        return false;
    }
}

// Old kinds 11 and 12 are plinths on the ground (12 with a socket when it was
// kind 13): their first three fields are the plan sides and the height (cm).
// Kinds 1 to 10 are pile caps, whose pile layout this model does not keep:
// they are refused (and so reported) rather than made as wrong plinths.
bool TImportaModello::TipoPlinto(int numero, const TTipoPlintoOld& tipo)
{
    if (tipo.tipo != 11 && tipo.tipo != 12)
        return false;
    if (tipo.campi.size() < 3 || !(tipo.campi[0] > 0) || !(tipo.campi[1] > 0) || !(tipo.campi[2] > 0))
        return false;
    vantor2::TTipologiaPlinti t;
    t.Nome = "Plinto " + std::to_string(numero);
    t.NumMatCls = 1;
    t.NumMatAcc = 1;
    t.Tipo = 0;
    t.Bicchiere = tipo.bicchiere;
    t.B = static_cast<float>(tipo.campi[0]);
    t.L = static_cast<float>(tipo.campi[1]);
    t.H = static_cast<float>(tipo.campi[2]);
    // The plinth-type editor has no journaled operation: ImportaArchivioOld
    // keeps a copy of it for a failed import.
    plinti_[numero] = m_.EditorTipologiePlinti.Aggiungi(t);
    return true;
}

bool TImportaModello::Plinto(int filo, int tipo)
{
    const int t = TipoPlintoModello(tipo);
    if (t == 0)
        return false;
    try {
        nubrel::TPlinto p;
        p.Tipo = t;
        m_.ImpostaPlinto(filo, 0, p, false);
        return true;
    } catch (const vantor::EMovra&) {
        return false;
    }
}

bool TImportaModello::Pilastro(int filo, int piano, int tipo, int)
{
    const int t = TipoSezioneModello(tipo);
    if (t == 0)
        return false;
    try {
        m_.InserisciPilastro(filo, piano, t, false);
        return true;
    } catch (const vantor::EMovra&) {
        return false;
    }
}

// A column spans its storey: the model derives its height from the storey
// height, and has no operation that sets one column's own height.
void TImportaModello::AltezzaPilastro(int filo, int piano, double altezza)
{
    if (altezza != 0)
        piani_[{piano, 3000 + filo}] = altezza;
}

bool TImportaModello::Trave(int filo1, int filo2, int piano, int tipo)
{
    const int t = TipoSezioneModello(tipo);
    if (t == 0)
        return false;
    try {
        m_.InserisciTrave(filo1, filo2, piano, t, false);
        return true;
    } catch (const vantor::EMovra&) {
        return false;
    }
}

// The wall record starts with the value 1 (a wall); the int16 that follows is
// its thickness in cm. Walls are concrete, material 1 (the note says the old
// material is ignored). This model has no operation for wall openings: a
// record of openings that holds any value makes the wall without them.
int TImportaModello::Muro(int filo1, int filo2, int piano, const std::vector<uint8_t>& dati,
                          const std::vector<uint8_t>* fori)
{
    if (dati.size() < 4)
        return 2;
    const int spessore = static_cast<int16_t>(dati[2] | dati[3] << 8);
    try {
        m_.InserisciMuro(filo1, filo2, piano, static_cast<float>(spessore), 0, 1, false);
    } catch (const vantor::EMovra&) {
        return 2;
    }
    if (fori)
        for (uint8_t b : *fori)
            if (b != 0)
                return 1;
    return 0;
}

// Each old load kind k (0 to 5) with a non-zero intensity becomes a load
// element of kind k on the same two fixed lines (5 floor panels, 3
// balconies, 1 stairs, 0, 2, 4 generic); the intensity is the loaded width
// beside the beam in cm, which is what the model keeps as the panel span.
void TImportaModello::Carichi(int filo1, int filo2, int piano, const std::array<TCaricoOld, 6>& carichi, bool)
{
    for (int k = 0; k < 6; ++k) {
        const double luce = carichi[static_cast<std::size_t>(k)].intensita;
        if (luce == 0)
            continue;
        nubrel::TCarico c;
        c.Filo1 = filo1;
        c.Filo2 = filo2;
        c.Tipo = static_cast<uint8_t>(k);
        c.LuceDx = static_cast<float>(luce);
        m_.InserisciCarico(c, piano, false);
    }
}

bool TImportaModello::TraveOMuroEsiste(int filo1, int filo2, int piano)
{
    if (!PianoValido(m_, piano))
        return false;
    return m_.Travi.getNumTraveFF(filo1, filo2, piano) > 0 || MuroSuFili(m_, filo1, filo2, piano) > 0;
}

// The infill stands on the load element of the beam below: a generic one
// (kind 0) is made when the beam has none. The old infill value is the
// percentage of solid wall (100 = no openings); the infill height follows the
// storey and is not kept.
void TImportaModello::Tamponamento(int filo1, int filo2, int piano, int tipo, double, double valore)
{
    int n = 0;
    for (int k = 0; k < 6 && n == 0; ++k)
        n = CaricoSuFili(m_, filo1, filo2, piano, k);
    nubrel::TCarico c;
    if (n > 0) {
        c = m_.Carichi.Elem(piano, n);
    } else {
        c.Filo1 = filo1;
        c.Filo2 = filo2;
    }
    c.TipoTamponamento = tipo;
    c.RapportoPieni = valore > 0 && valore <= 100 ? static_cast<float>(valore / 100.0) : 1.0f;
    if (n > 0)
        m_.Carichi.Sostituisci(piano, n, c, InfoCarichi(), false);
    else
        m_.InserisciCarico(c, piano, false);
}

// Loads of kinds 4 and 5 of the beam below take the old value as their
// loaded width; a zero value on a beam without them adds nothing.
void TImportaModello::Carichi45(int filo1, int filo2, int piano, double valore)
{
    for (int k : {4, 5}) {
        const int n = CaricoSuFili(m_, filo1, filo2, piano, k);
        if (n > 0) {
            nubrel::TCarico c = m_.Carichi.Elem(piano, n);
            c.LuceDx = static_cast<float>(valore);
            m_.Carichi.Sostituisci(piano, n, c, InfoCarichi(), false);
        } else if (valore != 0) {
            nubrel::TCarico c;
            c.Filo1 = filo1;
            c.Filo2 = filo2;
            c.Tipo = static_cast<uint8_t>(k);
            c.LuceDx = static_cast<float>(valore);
            m_.InserisciCarico(c, piano, false);
        }
    }
}

// A corner of a raft is the first fixed line of its connection (consecutive
// connections share their ends). Without the flag the raft has the soil of
// record 17 (its second real, the vertical Winkler constant); with the flag it
// takes the general data's constant. The old level has no field of the slab.
bool TImportaModello::Platea(const TPlateaOld& platea, const std::array<double, 4>& datiGenerali)
{
    if (!PianoValido(m_, platea.piano) || platea.vertici.size() < 3)
        return false;
    std::vector<int> fili;
    for (const auto& v : platea.vertici)
        fili.push_back(v.filo1);
    try {
        const int n = m_.InserisciSolaio(m_.SolaiPlatee, fili, platea.piano, 0, false);
        nubrel::TSol s = m_.SolaiPlatee.Elem(platea.piano, n);
        s.PlateaFondazione = 1;
        s.SuTerreno = 1;
        s.Spessore = static_cast<float>(platea.spessore);
        s.NumMateriale = 1;
        s.Winkler = platea.flag ? m_.DatiGenModello.StrutturaDatiGenerali.Materiali.WinklerTrasl
                                : static_cast<float>(datiGenerali[1]);
        m_.SolaiPlatee.Sostituisci(platea.piano, n, s,
                                   nubrel::GetEventoModifica_Info(nubrel::CodiceElemento::SolaiPlatee,
                                                                  nubrel::CodiceOperazione::ModificatoUno),
                                   false);
        return true;
    } catch (const vantor::EMovra&) {
        return false;
    }
}

int TImportaModello::TipoSezioneModello(int tipoOld) const
{
    const auto it = tipi_.find(tipoOld);
    return it == tipi_.end() ? 0 : it->second;
}

int TImportaModello::TipoPlintoModello(int tipoOld) const
{
    const auto it = plinti_.find(tipoOld);
    return it == plinti_.end() ? 0 : it->second;
}

bool ImportaArchivioOld(const TProgressoImportazione& progresso, const std::filesystem::path& cartella, TVetNote& note,
                        nubrel::TInputMovra& modello, bool ser, const std::string& nomeOld)
{
    // What was pending before is its own undo step, not part of the import
    // (a failed import takes back only its own changes). Its notice is the
    // import's, which leaves nothing valid that the change could touch.
    if (modello.GruppoAperto())
        ChiudiGruppoImportazione(modello);
    const auto plintiPrima = modello.EditorTipologiePlinti;
    auto ripristina = [&] {
        modello.annullaOpTemp();
        modello.EditorTipologiePlinti = plintiPrima;
    };
    TImportaModello adattatore(modello);
    bool riuscito = false;
    try {
        riuscito = ConvertiArchivioOld(progresso, cartella, note, adattatore, ser, nomeOld);
    } catch (...) {
        ripristina();
        throw;
    }
    if (!riuscito)
        ripristina();
    return riuscito;
}

void ChiudiGruppoImportazione(nubrel::TInputMovra& modello)
{
    modello.terminaGruppoOpInput(nubrel::GetEventoModifica_Info(nubrel::CodiceElemento::Archivio, 12, {6}));
}

} // namespace app
