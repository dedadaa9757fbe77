#include "drawings/editor/URipristinoArmature.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "platform/vantor/Errori.h"

namespace drawings {

namespace fs = std::filesystem;
using checkdata::TColonna;
using checkdata::TFileRisultati;

namespace {

// ".Colonne" open for the length of the operation (as the caller left it
// otherwise), ".ColonneMod" closed: the files are handled by name here.
struct TFileColonneAperto {
    bool aperto;
    TFileColonneAperto() : aperto(!checkdata::FileColonne().Aperto())
    {
        if (checkdata::FileColonneMod().Aperto())
            checkdata::FileColonneMod().Chiudi();
        if (aperto)
            TColonna::FileApri(false);
    }
    ~TFileColonneAperto()
    {
        if (aperto)
            checkdata::FileColonne().Chiudi();
    }
};

// The backup file as it must be before the edit is written: the existing
// ".ColonneMod" (or a new copy of ".Colonne" with every `Filo` 0) with the
// generated record of every edited piece that had none kept. Written under
// a temporary name, renamed over ".ColonneMod" only when whole.
void ScriviCopiaGenerati(const std::vector<TColonnaModificata>& pezzi)
{
    const fs::path nome = checkdata::NomeFileLavoro(".ColonneMod");
    const fs::path tmp = checkdata::NomeFileLavoro(".ColonneMod.tmp");
    TFileRisultati copia(".ColonneMod.tmp");
    auto& colonne = checkdata::FileColonne();
    try {
        std::error_code ec;
        fs::remove(tmp, ec);
        auto rec = std::make_unique<TColonna>();
        if (fs::exists(nome)) {
            fs::copy_file(nome, tmp);
            copia.ApriCopiandoSlot(false, &colonne);
        } else {
            copia.ApriCopiandoSlot(true, &colonne);
            const int64_t n = colonne.Conteggio();
            for (int64_t i = 0; i < n; ++i) {
                if (colonne.PosizioneLettura(i) == 0)
                    continue;
                *rec = TColonna{};
                rec->FileRead(i, colonne);
                rec->Filo = 0;
                rec->FileWrite(i, copia);
            }
        }
        for (const auto& p : pezzi) {
            if (p.NumColonna <= 0 || !p.Colonna)
                continue;
            const int64_t r = p.NumColonna - 1;
            *rec = TColonna{}; // a slot the copy does not hold reads as no backup
            rec->FileRead(r, copia);
            if (rec->Filo != 0)
                continue; // the generated record is kept already
            *rec = TColonna{};
            rec->FileRead(r, colonne);
            if (rec->Filo == 0)
                throw vantor::EMovra("Il record " + std::to_string(r + 1) +
                                     " del file delle colonne non contiene una colonna");
            rec->FileWrite(r, copia);
        }
        copia.Svuota();
        copia.Chiudi();
        fs::rename(tmp, nome);
    } catch (const std::exception& e) {
        copia.Chiudi();
        std::error_code ec;
        fs::remove(tmp, ec);
        throw vantor::EMovra(std::string("Copia delle armature generate (\".ColonneMod\") non scritta: ") + e.what() +
                             ". Le modifiche non sono state salvate.");
    }
}

} // namespace

void SalvaColonneModificate(const std::vector<TColonnaModificata>& pezzi)
{
    // The columns' records are the check set's: valid before, stamped again
    // with what is written, so that their readers still take them.
    checkdata::TRiscritturaRecord riscrittura(checkdata::NomeFileTmp(), {checkdata::TFamigliaRecord::Pilastri}, nullptr);
    TFileColonneAperto aperto;
    ScriviCopiaGenerati(pezzi);
    auto& colonne = checkdata::FileColonne();
    for (const auto& p : pezzi) {
        if (p.NumColonna <= 0 || !p.Colonna)
            continue;
        TColonna c = *p.Colonna;
        c.FileWrite(p.NumColonna - 1, colonne);
    }
    colonne.Svuota();
    riscrittura.Conferma();
}

int RipristinaPilastrata(const checks::TPilastrataDis& dis)
{
    if (!fs::exists(checkdata::NomeFileLavoro(".ColonneMod")))
        return 0;
    checkdata::TRiscritturaRecord riscrittura(checkdata::NomeFileTmp(), {checkdata::TFamigliaRecord::Pilastri}, nullptr);
    TFileColonneAperto aperto;
    struct TChiudiMod {
        ~TChiudiMod() { checkdata::FileColonneMod().Chiudi(); }
    } chiudi;
    TColonna::FileApriMod(false);
    auto& colonne = checkdata::FileColonne();
    auto& mod = checkdata::FileColonneMod();
    int n = 0;
    auto rec = std::make_unique<TColonna>();
    for (const auto& p : dis.Pil) {
        if (p.NumColonna <= 0 || !p.MatCls)
            continue;
        const int64_t r = p.NumColonna - 1;
        *rec = TColonna{};
        rec->FileRead(r, mod);
        if (rec->Filo <= 0)
            continue;
        rec->FileWrite(r, colonne);
        rec->Filo = 0;
        rec->FileWrite(r, mod);
        ++n;
    }
    colonne.Svuota();
    mod.Svuota();
    riscrittura.Conferma();
    return n;
}

void RicreaTabellePilastri(nubrel::TInputMovra& modello) { checks::CreaTabellePilastri(modello); }

int RipristinaTravataModificata(const nubrel::TInputMovra& Modello, TArrayFerriTelai& VFerriTelai, int NumTelaio)
{
    int n = 0;
    for (const auto& e : VFerriTelai)
        if (e.idT == NumTelaio)
            ++n;
    if (n > 0)
        RipristinaTravata(Modello, VFerriTelai, NumTelaio);
    return n;
}

} // namespace drawings
