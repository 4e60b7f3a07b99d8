// A fresh temporary folder per test, removed with its contents afterwards.
#pragma once

#include <string>

namespace orlex::db::testing {

class LockTestFolder {
public:
    LockTestFolder();
    ~LockTestFolder();
    LockTestFolder(const LockTestFolder&) = delete;
    LockTestFolder& operator=(const LockTestFolder&) = delete;

    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace orlex::db::testing
