#pragma once
// The old-archive conversion written into the model component: every value
// the old files hold goes through the model's own editing operations, all in
// one open group of input operations, so that the whole import is one undo
// step and a failed import can be taken back as a whole.
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/archive/UConvertiArchiviOld.h"

namespace nubrel {
class TInputMovra;
}

namespace app {

class TImportaModello : public TModelloImportazione {
public:
    explicit TImportaModello(nubrel::TInputMovra& modello);

    void DatoGenerale(int record, double valore) override;
    void ZonaSismica(int zona) override;
    void AggiungiPiani(int numero) override;
    void DatoPiano(int piano, int campo, double valore) override;
    void PreferenzaPiano(int piano, int campo, uint8_t valore) override;
    void ClasseCalcestruzzo(int valore) override;
    std::string GradoAcciaio(TAcciaioOld acciaio, std::optional<int> grado, bool flagSpessore) override;
    int TipologiaTamponamento(double peso) override;
    double PesoSolaioDefault() override;
    void Intestazione(const std::string& committente, const std::array<std::string, 8>& oggetto) override;
    bool AggiungiFilo(double x, double y, double z, double angolo, int attributo) override;
    bool AggiungiTelaio(const std::vector<int>& fili) override;
    bool ProfiloEsiste(const std::string& nome) override;
    bool TipoSezione(int numero, const TTipoSezioneOld& tipo) override;
    bool TipoPlinto(int numero, const TTipoPlintoOld& tipo) override;
    bool Plinto(int filo, int tipo) override;
    bool Pilastro(int filo, int piano, int tipo, int datoGenerale44) override;
    void AltezzaPilastro(int filo, int piano, double altezza) override;
    bool Trave(int filo1, int filo2, int piano, int tipo) override;
    int Muro(int filo1, int filo2, int piano, const std::vector<uint8_t>& dati,
             const std::vector<uint8_t>* fori) override;
    void Carichi(int filo1, int filo2, int piano, const std::array<TCaricoOld, 6>& carichi, bool flag) override;
    bool TraveOMuroEsiste(int filo1, int filo2, int piano) override;
    void Tamponamento(int filo1, int filo2, int piano, int tipo, double altezza, double valore) override;
    void Carichi45(int filo1, int filo2, int piano, double valore) override;
    bool Platea(const TPlateaOld& platea, const std::array<double, 4>& datiGenerali) override;

    // The model's section type made from old type `tipoOld`, 0 when none:
    // old numbers may leave gaps, the model numbers its types 1, 2, 3 ...
    int TipoSezioneModello(int tipoOld) const;
    int TipoPlintoModello(int tipoOld) const;
    // Old values the model keeps no field for, by their old position (general
    // data record; storey and field), handed over only for the notes.
    const std::map<int, double>& DatiGeneraliSenzaCampo() const { return generali_; }
    const std::map<std::pair<int, int>, double>& DatiPianoSenzaCampo() const { return piani_; }

private:
    nubrel::TInputMovra& m_;
    std::map<int, int> tipi_, plinti_;
    std::map<int, double> generali_;
    std::map<std::pair<int, int>, double> piani_;
};

// Converts the old project into `modello` (TImportaModello over
// ConvertiArchivioOld). On success the changes stay in the model's open group
// of input operations, to be closed by ChiudiGruppoImportazione. On failure
// (false, with the notes) or on a read error (the error is raised again) the
// model is given back exactly as it was.
bool ImportaArchivioOld(const TProgressoImportazione& progresso, const std::filesystem::path& cartella, TVetNote& note,
                        nubrel::TInputMovra& modello, bool ser, const std::string& nomeOld);

// Closes the import's group with the change notice of an import
// (archive, operation 12, qualifier 6).
void ChiudiGruppoImportazione(nubrel::TInputMovra& modello);

} // namespace app
