// The re-check of one element from its result window: the family's checker
// of the check run on a copy of the record shown, written back only when
// the user confirms.
#include <filesystem>

#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/URisultatiElementi.h"
#include "checks/URisultatiElementi_Pareti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace checks {

namespace {

// The envelope the check run takes for the whole model.
uint8_t InviluppoBaseRiverifica(const nubrel::TInputMovra& m)
{
    return m.DatiGenModello.StrutturaDatiGenerali.Codici.MetodoVerifica != 0 ? 5 : 0;
}

// The record files of `base` for the time of one call (the program's own
// working name is put back after).
class TBaseRiverifica {
public:
    explicit TBaseRiverifica(const std::filesystem::path& base) : vecchia_(checkdata::NomeFileTmp())
    {
        if (vecchia_ != base)
            checkdata::ImpostaNomeFileTmp(base);
    }
    ~TBaseRiverifica()
    {
        if (checkdata::NomeFileTmp() != vecchia_)
            checkdata::ImpostaNomeFileTmp(vecchia_);
    }
    TBaseRiverifica(const TBaseRiverifica&) = delete;
    TBaseRiverifica& operator=(const TBaseRiverifica&) = delete;

private:
    std::filesystem::path vecchia_;
};

template <class R, class F>
TRiverifica<R> RiverificaElemento(const nubrel::TInputMovra& m, const R& rec, const std::string& base,
                                  TTipoFaseVerifica fase, F verifica)
{
    TRiverifica<R> out;
    out.Record = std::make_shared<R>(rec);
    TBaseRiverifica b(base);
    TRisorseVerifica r(m, FileCalcoloRisultati(base), InviluppoBaseRiverifica(m), fase);
    const auto reg = TRegistroVerificatori::Predefinito();
    const auto e = verifica(*out.Record, r, reg);
    out.Esito = e.Esito;
    out.Messaggio = !e.Messaggio.empty() ? e.Messaggio : e.Motivo;
    return out;
}

template <class R>
void SalvaElementoRisultati(checkdata::TFileRisultati& file, const std::filesystem::path& base, int64_t indice,
                            R& rec, const char* famiglia)
{
    if (file.Aperto())
        throw vantor::EMovra(std::string("Archivio delle ") + famiglia +
                             " in uso da una verifica in corso: riprovare al termine.");
    TBaseRiverifica b(base);
    {
        checkdata::TAperturaAutomatica a(file);
        if (indice < 0 || indice >= file.Conteggio())
            throw vantor::EMovra("Elemento " + std::to_string(indice + 1) + " assente dai risultati delle " +
                                 famiglia + ": risultato non salvato.");
    }
    rec.FileWrite(indice);
}

} // namespace

TRiverifica<checkdata::TColonna> RiverificaColonna(const nubrel::TInputMovra& m, const checkdata::TColonna& c,
                                                    const std::string& base)
{
    return RiverificaElemento(m, c, base, TTipoFaseVerifica::FaseVerColonne,
                              [](checkdata::TColonna& r, TRisorseVerifica& ris, const TRegistroVerificatori& reg) {
                                  return VerificaColonna(r, ris, reg);
                              });
}

TRiverifica<checkdata::TCampata> RiverificaCampata(const nubrel::TInputMovra& m, const checkdata::TCampata& c,
                                                    const std::string& base)
{
    return RiverificaElemento(m, c, base,
                              c.Forma == u'F' ? TTipoFaseVerifica::FaseVerCampateFond
                                              : TTipoFaseVerifica::FaseVerCampateElev,
                              [](checkdata::TCampata& r, TRisorseVerifica& ris, const TRegistroVerificatori& reg) {
                                  return VerificaCampata(r, ris, reg);
                              });
}

TRiverifica<checkdata::TParete> RiverificaParete(const nubrel::TInputMovra& m, const checkdata::TParete& p,
                                                  const std::string& base)
{
    return RiverificaElemento(m, p, base, TTipoFaseVerifica::FaseVerPareti,
                              [](checkdata::TParete& r, TRisorseVerifica& ris, const TRegistroVerificatori& reg) {
                                  return VerificaParete(r, ris, reg);
                              });
}

void SalvaColonnaRisultati(const std::filesystem::path& base, int64_t indice, checkdata::TColonna& c)
{
    SalvaElementoRisultati(checkdata::FileColonne(), base, indice, c, "colonne");
}

void SalvaCampataRisultati(const std::filesystem::path& base, int64_t indice, checkdata::TCampata& c)
{
    SalvaElementoRisultati(checkdata::FileCampate(), base, indice, c, "travi");
}

} // namespace checks

namespace checks {

void SalvaPareteRisultati(const std::filesystem::path& base, int64_t indice, checkdata::TParete& p)
{
    SalvaElementoRisultati(checkdata::FilePareti(), base, indice, p, "pareti");
}

} // namespace checks
