// "Computo acciaio per carpenteria": with the joints' file in the working
// folder the members' bill of the joint model is written in place of the
// structural-steel bill; without the file, or when the members' bill could
// not be written, the structural-steel bill as before. Cases: (joints'
// file, members' bill at hand, it writes) -> (members' bill asked, steel
// bill written).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/ui/actions/UAzioniComputi.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "drawings/quantities/UContabilita.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Sistemaoperativo.h"

namespace fs = std::filesystem;

TEST(ComputoAcciaioCarpenteria, DistintaAsteConLeUnioni)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "computo_acciaio_unioni";
    struct Caso {
        bool file, distinta, scrive;
        bool chiesta, acciaio;
    };
    const Caso casi[] = {
        {false, true, true, false, true},
        {true, true, true, true, false},
        {true, true, false, true, true},
        {true, false, false, false, true},
    };
    std::vector<fs::path> aperti;
    auto prima = vantor::InstallaApriConProgramma([&](const fs::path& p, bool) {
        aperti.push_back(p);
        return true;
    });
    nubrel::TInputMovra m;
    for (const Caso& c : casi) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path base = dir / "Archivio.mvq";
        checkdata::ImpostaNomeFileTmp(base);
        if (c.file)
            std::ofstream(base.string() + ".UnioniDiForza", std::ios::binary) << std::string(4, '\0');
        bool chiesta = false;
        TContestoComputi contesto;
        contesto.NomeFileTmp = [&] { return base.string(); };
        if (c.distinta)
            contesto.DistintaAsteUnioni = [&](drawings::quantities::TContabilita&) {
                chiesta = true;
                return c.scrive;
            };
        drawings::quantities::TContabilita t;
        aperti.clear();
        EXPECT_EQ(ComputoAcciaioCarpenteria(contesto, t, m), c.chiesta && c.scrive) << c.file << c.distinta << c.scrive;
        EXPECT_EQ(chiesta, c.chiesta) << c.file << c.distinta << c.scrive;
        const fs::path acciaio = dir / "Archivio.mvq.Acciaio.rtf";
        EXPECT_EQ(fs::exists(acciaio), c.acciaio) << c.file << c.distinta << c.scrive;
        EXPECT_EQ(aperti, c.acciaio ? std::vector<fs::path>{acciaio} : std::vector<fs::path>{});
    }
    vantor::InstallaApriConProgramma(std::move(prima));
    fs::remove_all(dir);
}
