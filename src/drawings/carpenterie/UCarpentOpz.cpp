#include "drawings/carpenterie/UCarpentOpz.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

namespace drawings::carpenterie {

namespace {

// The one-byte fields in file order: Tra_Forma follows Tra_Luce in the file,
// unlike its place in the record; the pile options came with versions 5, 6.
struct TCampoFile {
    int DaVersione;
    uint8_t TCarpentOpz_Dati::*Byte = nullptr;
    bool TCarpentOpz_Dati::*Flag = nullptr;
};

const std::vector<TCampoFile>& CampiFile()
{
    using D = TCarpentOpz_Dati;
    static const std::vector<TCampoFile> c = {
        {3, &D::Pil_Sez, nullptr},          {3, nullptr, &D::Tra_Num},          {3, &D::Tra_Sez, nullptr},
        {3, nullptr, &D::Tra_Luce},         {4, nullptr, &D::Tra_Forma},        {3, nullptr, &D::Bal_Sch},
        {3, nullptr, &D::Bal_Sch_Max},      {3, nullptr, &D::Bal_Pig},          {3, nullptr, &D::Sol_Sch},
        {3, nullptr, &D::Sol_Pig},          {3, nullptr, &D::Sez_Usate},        {3, &D::TipoAggancioBAlcone, nullptr},
        {3, &D::TipoQuotePerimetro, nullptr}, {3, nullptr, &D::Genera_Solai_Blocco},
        {3, nullptr, &D::Genera_Balconi_Blocco}, {3, nullptr, &D::Bal_Soloferri}, {3, nullptr, &D::Bal_Simbolo},
        {3, nullptr, &D::Sol_Soloferri},    {3, nullptr, &D::Sol_Simbolo},      {3, nullptr, &D::Pla_Sch},
        {3, nullptr, &D::Pla_FerriInMaglia}, {5, nullptr, &D::Pali_Schema},     {5, nullptr, &D::Pali_Schema_LinRif},
        {6, nullptr, &D::Pali_Schema_TabCoor},
    };
    return c;
}

} // namespace

void TCarpentOpz::LeggeDaFile(const std::filesystem::path& NomeFile)
{
    std::error_code ec;
    if (!std::filesystem::exists(NomeFile, ec)) {
        OpzioniPredefinite();
        return;
    }
    std::ifstream in(NomeFile, std::ios::binary);
    const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto corto = [&] {
        return vantor::EFileDanneggiato("Il file delle opzioni delle carpenterie \"" + NomeFile.string() +
                                        "\" è incompleto.");
    };
    if (b.size() < 4)
        throw corto();
    int32_t v = static_cast<int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) | (uint32_t(b[3]) << 24));
    if (v <= 2) {
        OpzioniPredefinite();
        return;
    }
    TCarpentOpz_Dati d = Opz;
    // What a stored version lacks.
    if (v < 4) d.Tra_Forma = true;
    if (v < 5) d.Pali_Schema = d.Pali_Schema_LinRif = false;
    if (v < 6) d.Pali_Schema_TabCoor = false;
    std::size_t p = 4;
    for (const auto& c : CampiFile()) {
        if (v < c.DaVersione)
            continue;
        if (p >= b.size()) {
            Opz = d; // the fields read up to here keep their new values
            throw corto();
        }
        if (c.Byte)
            d.*c.Byte = b[p];
        else
            d.*c.Flag = b[p] != 0;
        ++p;
    }
    d.Versione = VersioneCorrente;
    Opz = d;
}

void TCarpentOpz::SalvaSuFile(const std::filesystem::path& NomeFile) const
{
    std::vector<uint8_t> b;
    const uint32_t v = static_cast<uint32_t>(Opz.Versione);
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    for (const auto& c : CampiFile()) {
        if (Opz.Versione < c.DaVersione)
            continue;
        b.push_back(c.Byte ? Opz.*c.Byte : static_cast<uint8_t>(Opz.*c.Flag ? 1 : 0));
    }
    try {
        vantor::SalvaFileSicuro(NomeFile, b.data(), b.size());
    } catch (const std::exception& e) {
        throw vantor::EMovra("Impossibile salvare le opzioni delle carpenterie in \"" + NomeFile.string() +
                             "\": " + e.what());
    }
}

void TScalaStampa::Imposta(const std::string& scala)
{
    if (scala == "1:20") {
        FattScala = 20, IncrIngTxt = 0.4f, IncrSezioni = 1.0f;
    } else if (scala == "1:50") {
        FattScala = 50, IncrIngTxt = 1.0f, IncrSezioni = 2.5f;
    } else if (scala == "1:100") {
        FattScala = 100, IncrIngTxt = 2.0f, IncrSezioni = 5.0f;
    } else {
        return;
    }
    ScalaDiStampa = scala;
}

} // namespace drawings::carpenterie
