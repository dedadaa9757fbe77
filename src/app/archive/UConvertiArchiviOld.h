#pragma once
// Conversion of a project of the predecessor program ("MovraWin"): a family
// of fixed-record files in one folder ("3DGene.<name>", "3dTrav.<name>", ...).
// The files are read here; the model is built through TModelloImportazione,
// which the program implements over the model component's editing
// operations. What cannot be carried over becomes a note.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

using TVetNote = std::vector<std::string>;

// One old connection: a pair of fixed lines.
struct TArchOld_Colleg {
    int filo1 = 0, filo2 = 0;
};
using TArchOld_VetColleg = std::vector<TArchOld_Colleg>; // index 0 unused: records count from 1

enum class TAcciaioOld { Tondini, Staffe, Carpenteria };

// A section type as read from "3dTipi2.".
struct TTipoSezioneOld {
    char forma = 0;             // 'R', 'C', 'T', 'I', '+', 'F', 'M'
    std::vector<double> gruppo1; // first dimension group
    std::vector<double> gruppo2; // second dimension group
    double angolo = 0;           // already turned: (360 - a) mod 360
    int tipoMateriale = 0;       // 0 concrete, 2 steel, 3 timber
    std::string profilo;         // "M": name in the profile library
};

// A plinth type as read from "3dPlin.".
struct TTipoPlintoOld {
    int tipo = 0;
    std::vector<double> campi; // in the order of the old record's fields
    bool bicchiere = false;    // socket (old kind 13)
    std::optional<double> campo25;
    double campo23 = 0;
};

// One of the six loads of a beam position.
struct TCaricoOld {
    double intensita = 0, parametro1 = 0, parametro2 = 0, parametro3 = 0;
};

struct TPlateaOld {
    std::vector<TArchOld_Colleg> vertici;
    double spessore = 0, quota = 0;
    int piano = 0;
    bool flag = false;
};

// The model component's editing operations used by the conversion. Values
// that the old files hold by position are passed with their position; their
// meaning belongs to the model.
class TModelloImportazione {
public:
    virtual ~TModelloImportazione() = default;
    // General data: "3DGene." record and converted value.
    virtual void DatoGenerale(int record, double valore) = 0;
    virtual void ZonaSismica(int zona) = 0;
    virtual void AggiungiPiani(int numero) = 0;
    // A field of a storey: `campo` is the old record position.
    virtual void DatoPiano(int piano, int campo, double valore) = 0;
    // A byte field of the storey's block of the check preferences.
    virtual void PreferenzaPiano(int piano, int campo, uint8_t valore) = 0;
    virtual void ClasseCalcestruzzo(int valore) = 0;
    // Sets the steel grade (nothing: keep the current one) and returns the
    // description of the grade that holds. `flagSpessore` for structural steel.
    virtual std::string GradoAcciaio(TAcciaioOld acciaio, std::optional<int> grado, bool flagSpessore) = 0;
    // Infill type of that weight, found or added; 0 when none can be made.
    virtual int TipologiaTamponamento(double peso) = 0;
    virtual double PesoSolaioDefault() = 0;
    virtual void Intestazione(const std::string& committente, const std::array<std::string, 8>& oggetto) = 0;
    virtual bool AggiungiFilo(double x, double y, double z, double angolo, int attributo) = 0;
    virtual bool AggiungiTelaio(const std::vector<int>& fili) = 0;
    virtual bool ProfiloEsiste(const std::string& nome) = 0;
    virtual bool TipoSezione(int numero, const TTipoSezioneOld& tipo) = 0;
    virtual bool TipoPlinto(int numero, const TTipoPlintoOld& tipo) = 0;
    virtual bool Plinto(int filo, int tipo) = 0;
    virtual bool Pilastro(int filo, int piano, int tipo, int datoGenerale44) = 0;
    virtual void AltezzaPilastro(int filo, int piano, double altezza) = 0;
    virtual bool Trave(int filo1, int filo2, int piano, int tipo) = 0;
    // Wall with its record of "3dpare." and, when present, of "3dPareEx.".
    // Result: 0 made, 1 made without openings, 2 refused.
    virtual int Muro(int filo1, int filo2, int piano, const std::vector<uint8_t>& dati,
                     const std::vector<uint8_t>* fori) = 0;
    // The six loads of a made beam or wall, kinds 0..5; `flag` from byte 80.
    virtual void Carichi(int filo1, int filo2, int piano, const std::array<TCaricoOld, 6>& carichi, bool flag) = 0;
    virtual bool TraveOMuroEsiste(int filo1, int filo2, int piano) = 0;
    virtual void Tamponamento(int filo1, int filo2, int piano, int tipo, double altezza, double valore) = 0;
    virtual void Carichi45(int filo1, int filo2, int piano, double valore) = 0;
    virtual bool Platea(const TPlateaOld& platea, const std::array<double, 4>& datiGenerali) = 0;
};

struct TProgressoImportazione {
    std::function<void(int posizione, int massimo)> generale;
    std::function<void(int posizione, int massimo)> dettaglio;
};

// Converts the old project `nomeOld` of folder `cartella`. False with a note
// on the whole-archive checks; missing required files and read errors throw.
bool ConvertiArchivioOld(const TProgressoImportazione& progresso, const std::filesystem::path& cartella,
                         TVetNote& note, TModelloImportazione& modello, bool ser, const std::string& nomeOld);

// The file `prefisso` + `nome` of the folder, letter case ignored.
std::optional<std::filesystem::path> TrovaFileOld(const std::filesystem::path& cartella, const std::string& prefisso,
                                                  const std::string& nome);

} // namespace app
