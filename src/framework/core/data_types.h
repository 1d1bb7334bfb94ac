#pragma once

namespace kerflop::inline Lumenkit {

/// How the framework's services answer: they never throw.
struct DataTypes {
  /// A warning means refused or only partly done, without harm.
  enum class ReturnCode {
    OK = 300,

    WARNING_RESOURCE_UNAVAILABLE = 301,
    WARNING_MULTIPLE_CALLS_NOT_ALLOWED = 302,
    WARNING_MULTIPLE_KEYS = 303,
    WARNING_GAME_NOT_PLAYING = 304,
    WARNING_KEY_NOT_FOUND = 305,
    WARNING_NOT_FOUND = 306,
    WARNING_NULL = 307,
    WARNING_VALIDATION_FAILED = 308,
    WARNING_UNAUTHORIZED = 309,
    WARNING_WRONG_PHASE = 310,
    WARNING_ACTION_INCOMPLETE = 311,
    WARNING_NOT_SUFFICIENT = 312,
    WARNING_LOCKED = 313,
    WARNING_STORE_NOT_OPEN = 314,
    WARNING_UNKNOWN = 399,

    ERROR_RESOURCE_UNAVAILABLE = 401,
    ERROR_FORBIDDEN_STATE_CHANGE = 402,
    ERROR_MULTIPLE_KEYS = 403,
    ERROR_RESOURCE_INITIALIZATION = 404,
    ERROR_INAPPROPRIATE_ACTION = 406,
    ERROR_PREREQUISITES_FAILED = 407,
    ERROR_ACTION_UNDONE = 409,
    ERROR_RESOURCES_INVALID = 410,
    ERROR_ACTION_UNDEFINED = 411,
    ERROR_WRONG_PARAMETER = 412,
    ERROR_NULL = 413,
    ERROR_NAME_INVALID = 414,
    ERROR_WRONG_PHASE = 415,
    ERROR_KEY_NOT_FOUND = 416,
    ERROR_UNAUTHORIZED = 417,
    ERROR_GAME_OVER = 418,
    ERROR_UNKNOWN = 499,
  };

  static constexpr bool IsWarningCode(ReturnCode code) {
    return code >= ReturnCode::WARNING_RESOURCE_UNAVAILABLE && code <= ReturnCode::WARNING_UNKNOWN;
  }
  static constexpr bool IsErrorCode(ReturnCode code) {
    return code >= ReturnCode::ERROR_RESOURCE_UNAVAILABLE && code <= ReturnCode::ERROR_UNKNOWN;
  }
};

using ReturnCode = DataTypes::ReturnCode;

}  // namespace kerflop::inline Lumenkit
