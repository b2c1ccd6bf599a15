#pragma once
#include <memory>

#include "Scripts/Infrastructure/Service.h"

struct DataHolder;
class StaticDataService;

// Where the saved game is kept.
class LocalDataService : public Service {
public:
    // Takes the registered StaticDataService, whose saved game SaveDataFile writes by default.
    void SetDataService();

    // The stored saved game, or null when there is none to read.
    virtual std::unique_ptr<DataHolder> GetDataHolder() = 0;
    // Writes `dataHolder`, or the current saved game when given none. Says whether it was written.
    virtual bool SaveDataFile(const DataHolder* dataHolder = nullptr) = 0;

protected:
    virtual void DeleteAllData() = 0;

    StaticDataService* staticDataService = nullptr;
};
